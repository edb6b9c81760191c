// Where an x lies against the player's view. A margin widens the view on
// both sides; a negative one narrows it, for what must be well inside.

import type { Sim } from '../Sim';

type View = Pick<Sim, 'viewLeft' | 'viewRight'>;

/** The middle of the player's view, where arrivals are measured from. */
export function viewCentre(sim: View): number {
  return (sim.viewLeft + sim.viewRight) / 2;
}

export function inView(sim: View, x: number, margin = 0): boolean {
  return x >= sim.viewLeft - margin && x <= sim.viewRight + margin;
}

/** Past either edge of the widened view; a position that is not a number is never outside. */
export function outsideView(sim: View, x: number, margin = 0): boolean {
  return x < sim.viewLeft - margin || x > sim.viewRight + margin;
}
