// The arrival timers of the street's cats and rats (no rats on the demo street).

import type { Sim } from '../Sim';
import { drawInterval, type Interval } from '../core/interval';

const CAT_EVERY: Interval = { base: 10, spread: 14 };
const RAT_EVERY: Interval = { base: 28, spread: 30 };

export function stepCats(sim: Sim, dt: number): void {
  sim.catTimer -= dt;
  if (sim.catTimer > 0) return;
  sim.spawnCat();
  sim.catTimer = drawInterval(sim, CAT_EVERY);
}

export function stepRats(sim: Sim, dt: number): void {
  sim.ratTimer -= dt;
  if (sim.ratTimer > 0) return;
  if (!sim.demo) sim.spawnRat();
  sim.ratTimer = drawInterval(sim, RAT_EVERY);
}
