// Timelines of reactions and scenes: a cue "at s" fires once, in the step in
// which the elapsed time passes s; a repeating cue fires at start, start +
// period, and so on.

import type { Person } from '../../records';
import type { ScenePose } from '../scenes';
import { silent } from '../../talk/speak';

export type Cue = (s: number) => boolean;

/** Whether the cue "at s" of a timeline that now stands at e after a step of dt fires in this step. */
export function cuePassed(e: number, dt: number, s: number): boolean {
  return e - dt < s && s <= e;
}

/** The cues of a timeline that now stands at e after a step of dt. */
export function cueAt(e: number, dt: number): Cue {
  return (s) => cuePassed(e, dt, s);
}

/** A repeating cue: at `start` and every `period` seconds after. */
export function every(e: number, dt: number, start: number, period: number): boolean {
  if (e < start) return false;
  const before = e - dt < start ? -1 : Math.floor((e - dt - start) / period);
  return Math.floor((e - start) / period) !== before;
}

/**
 * Sets the pose the person views draw for the person. The extras are copied
 * field by field, not spread: reactions pose their people anew every step.
 */
export function posed(p: Person, pose: string, mood: string, extra?: Omit<ScenePose, 'pose' | 'mood'>): void {
  p.scene =
    extra === undefined
      ? { pose, mood }
      : { pose, mood, hold: extra.hold, reach: extra.reach, reach2: extra.reach2, look: extra.look, dy: extra.dy };
}

/** Points and talks by turns at this pace. */
export function pointOrTalk(e: number, pace: number): string {
  return Math.sin(pace * e) > 0 ? 'point' : 'talk';
}

export function speaking(p: Person): boolean {
  return !silent(p);
}

/** Faces the point. */
export function face(p: Person, x: number | undefined): void {
  if (x !== undefined && Math.abs(x - p.x) > 1) p.dir = x > p.x ? 1 : -1;
}
