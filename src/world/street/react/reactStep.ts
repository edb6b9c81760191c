// A person's running reaction: the people step hands everyone with a
// reaction and no scene to `updateReact`, which counts its time down, runs
// the behaviour of its kind and ends it when the time is up.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { Reaction, ReactionKind } from '../crowds';
import { yieldReact } from '../../social/visits/stage';
import { face } from './cues';

declare module '../../Sim' {
  interface Sim {
    /** Steps the person's reaction: counts it down, plays its kind and ends it when its time is up. */
    updateReact(person: Person, dt: number): void;
    /** Removes the reaction and its pose once its time is up; a fleeing customer gives up the purchase. */
    reactDone(person: Person, react: Reaction): void;
  }
}

/** One step of a kind of reaction, e seconds in after a step of dt; a step with cues makes them with `cueAt(e, dt)`. */
export type ReactStep = (sim: Sim, p: Person, r: Reaction, e: number, dt: number) => void;

const steps = new Map<ReactionKind, ReactStep>();

/** Registers the steps of the kinds a concern starts. */
export function registerReactions(kinds: Partial<Record<ReactionKind, ReactStep>>): void {
  for (const [kind, step] of Object.entries(kinds) as Array<[ReactionKind, ReactStep]>) steps.set(kind, step);
}

/** A customer who was at a lot when it fled gives the purchase up. */
const PURCHASE_STATES: ReadonlySet<string> = new Set(['dining', 'ordered', 'toStall', 'served']);

simMethods({
  updateReact(p: Person, dt: number): void {
    const r = p.react;
    if (!r) return;
    r.t -= dt;
    if (r.kind === 'yield') {
      yieldReact(this, p, r, dt);
      return;
    }
    const e = r.t0 - r.t;
    // A kid's reaction turns the kid itself; the others face what they react to.
    if (r.kind !== 'kid') face(p, r.x);
    const step = steps.get(r.kind);
    step?.(this, p, r, e, dt);
    this.reactDone(p, r);
  },

  reactDone(p: Person, r: Reaction): void {
    if (p.react !== r || r.t > 0) return;
    p.react = undefined;
    p.scene = undefined;
    if (r.kind !== 'flee' || !PURCHASE_STATES.has(p.state)) return;
    p.seated = false;
    this.leaveStreet(p, p.x >= (r.x ?? p.x) ? 1 : -1);
  },
});
