// What the classroom's behaviours share: the script, the clock and the
// scene's own random numbers, the people, and the few effects they trigger.

import type { ParkMiller } from '../../shared';
import type { ClassDef } from '../courses';
import type { ClassActor } from './classActor';

export type ClassPhase = 'enter' | 'greet' | 'ask' | 'card' | 'ceremony' | 'done';

export interface ClassCore {
  readonly def: ClassDef;
  readonly rng: ParkMiller;
  readonly teacher: ClassActor;
  /** Every seat's student in seat order, the player among them. */
  readonly students: readonly ClassActor[];
  readonly player: ClassActor;
  readonly clock: number;
  readonly phase: ClassPhase;
  /** The teacher faces the board and writes. */
  readonly writing: boolean;
  /** Chalk or a paper ball is in the air. */
  readonly flying: boolean;
  /** Runs after some seconds of the scene's clock. */
  after(seconds: number, run: () => void): void;
  shake(strength: number): void;
  /** A big word by a point, rising or standing, for some seconds. */
  word(text: string, x: number, y: number, seconds: number, rise: boolean): void;
  /** Throws chalk (or a paper ball) from a point at a student; `land` runs on arrival. */
  throwAt(fromX: number, fromY: number, target: ClassActor, paper: boolean, land: () => void): void;
}

export function chance(core: ClassCore, p: number): boolean {
  return core.rng.next() < p;
}

export function pick<T>(core: ClassCore, list: readonly T[]): T {
  return list[Math.floor(core.rng.next() * list.length)];
}

/** Up to n different members of the list, in a random order. */
export function drawSome<T>(core: ClassCore, list: readonly T[], n: number): T[] {
  const pool = [...list];
  for (let i = pool.length - 1; i > 0; i--) {
    const j = Math.floor(core.rng.next() * (i + 1));
    [pool[i], pool[j]] = [pool[j], pool[i]];
  }
  return pool.slice(0, n);
}

export function classmates(core: ClassCore): ClassActor[] {
  return core.students.filter((s) => s !== core.player);
}

export function sittingStudents(core: ClassCore): ClassActor[] {
  return core.students.filter((s) => s.seated);
}

/** Nobody is out front. */
export function allSeated(core: ClassCore): boolean {
  return core.students.every((s) => !s.out);
}
