// What a crash or a fight does to the street around it: bystanders flee
// and watch from a distance, the staff run from their counters, and once
// it is over the fleeing calm down.

import { Sim } from '../Sim';
import type { Person } from '../records';
import { newReaction } from './crowds';

export interface Scare {
  x: number;
  y: number;
  /** Reach in x and y. */
  rx: number;
  ry: number;
  /** How long the fleeing lasts. */
  secs: number;
  /** How far they run at first. */
  run: readonly [number, number];
  /** A line a fleeing person may shout, with its chance. */
  line?: { key: string; chance: number };
}

const VARIANT_FILM = 0.35;
const VARIANT_CURSE = 0.675;
/** People busy with these do not flee. */
const HELD: ReadonlySet<string> = new Set(['riding', 'entering', 'exiting', 'shopping']);
const FLEE_LINE_SECS = 1.8;

/** Every free bystander within reach runs off on its own side and watches from there; returns them. */
export function fleeFrom(sim: Sim, s: Scare): Person[] {
  const scared: Person[] = [];
  for (const p of sim.people) {
    if (!sim.bystander(p) || HELD.has(p.state) || !Sim.CROWD_KINDS.has(p.kind)) continue;
    if (Math.abs(p.x - s.x) > s.rx || Math.abs(p.y - s.y) > s.ry) continue;
    const side = p.x >= s.x ? 1 : -1;
    const v = sim.rand();
    const run = s.run[0] + (s.run[1] - s.run[0]) * sim.rand();
    p.react = newReaction('flee', s.secs, s.secs, {
      x: s.x,
      y: s.y,
      ax: s.x + side * run,
      ay: p.y,
      n: v < VARIANT_FILM ? 1 : v < VARIANT_CURSE ? 2 : 0,
    });
    if (s.line) sim.talk(p, s.line.key, s.line.chance, FLEE_LINE_SECS);
    scared.push(p);
  }
  return scared;
}

/** Working staff within reach run 'run' px away and wait it out for secs, screaming. */
export function panicStaff(sim: Sim, x: number, reach: number, secs: number, run: readonly [number, number]): void {
  for (const w of sim.workers) {
    if (w.shift !== 'working' || Math.abs(w.x - x) > reach) continue;
    const side = w.x >= x ? 1 : -1;
    w.panic = { x: w.x + side * (run[0] + (run[1] - run[0]) * sim.rand()), y: w.y, t: secs };
    sim.talk(w, 'crash.scream', 1, 1.4);
  }
}

/** The fleeing reactions end within `within` seconds (each its own draw below that). */
export function endFleeing(sim: Sim, from: number, within: number): void {
  for (const p of sim.people) {
    const r = p.react;
    if (r && r.kind === 'flee') r.t = Math.min(r.t, from + (within - from) * sim.rand());
  }
}
