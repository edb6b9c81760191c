// What the small street scenes share: claiming a person for a scene, the
// bystanders near a point, and letting a scene's people go.

import type { Sim } from '../Sim';
import type { Person } from '../records';
import { inView } from '../core/view';
import { hypot } from '../../shared';

export const SCENE_PATIENCE = 999;
/** Scenes look for their place and people inside the view by this margin. */
export const BAND_MARGIN = 150;

/** The scene takes the person over: the people step leaves it be. */
export function claimFor(p: Person, cast = 'event'): void {
  p.state = 'scene';
  p.cast = cast;
  p.followId = null;
  p.react = undefined;
  p.route = null;
  p.approach = false;
  p.patience = SCENE_PATIENCE;
}

/** Inside the view, narrowed by the band's margin. */
export function inBand(sim: Sim, x: number, margin = BAND_MARGIN): boolean {
  return inView(sim, x, -margin);
}

/** Adult bystanders within rx (x) and ry (y) of the point that pass the test, nearest first. */
export function bystandersNear(
  sim: Sim,
  x: number,
  y: number,
  rx: number,
  ry: number,
  test: (p: Person) => boolean = () => true,
): Person[] {
  return sim.people
    .filter((p) => p.body === 'adult' && sim.bystander(p) && Math.abs(p.x - x) <= rx && Math.abs(p.y - y) <= ry && test(p))
    .sort((a, b) => hypot(a.x - x, a.y - y) - hypot(b.x - x, b.y - y));
}

/** The live people of the ids. */
export function livePeople(sim: Sim, ids: readonly (number | null | undefined)[]): Person[] {
  const live: Person[] = [];
  // By index: scenes ask every step, and a for-of loop makes an iterator while the code is cold.
  for (let i = 0; i < ids.length; i++) {
    const p = sim.personLive(ids[i]);
    if (p !== undefined) live.push(p);
  }
  return live;
}

/** Lets go of every one of the ids the scene still holds under its cast. */
export function releaseAll(sim: Sim, ids: readonly (number | null | undefined)[], cast = 'event'): void {
  for (const p of livePeople(sim, ids)) if (p.cast === cast) sim.releaseCast(p);
}

/** The small scenes on timers come only to a real game, out of the prologue, while the street is open. */
export function smallSceneTime(sim: Sim): boolean {
  return !sim.demo && sim.prologue === null && sim.phase === 'open';
}

/** A small scene's timer, counted down to `left`, has run out in scene time: the scene is tried now. */
export function timerUp(sim: Sim, left: number): boolean {
  return !(left > 0) && smallSceneTime(sim);
}

/** The wait for a small scene's next try: base + spread·r seconds. */
export function nextTry(sim: Sim, wait: { base: number; spread: number }): number {
  return wait.base + wait.spread * sim.rand();
}

/** Where extras come in from: just beyond the view on that side. */
export const BEYOND_VIEW = 120;

export function beyondView(sim: Sim, side: -1 | 1, extra = 0): number {
  return side < 0 ? sim.viewLeft - BEYOND_VIEW - extra : sim.viewRight + BEYOND_VIEW + extra;
}

/** The side of the view nearer to x. */
export function nearerSide(sim: Sim, x: number): -1 | 1 {
  return x - sim.viewLeft < sim.viewRight - x ? -1 : 1;
}
