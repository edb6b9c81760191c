// The world's timers wait a drawn interval between events.

import type { Sim } from '../Sim';

/** A timer's next interval: `base` plus up to `spread` more, drawn. */
export interface Interval {
  base: number;
  spread: number;
}

export function drawInterval(sim: Sim, { base, spread }: Interval): number {
  return base + sim.rand() * spread;
}
