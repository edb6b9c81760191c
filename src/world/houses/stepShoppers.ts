// The arrival timer of the shoppers, scaled by the crowd.

import type { Sim } from '../Sim';
import { drawInterval, type Interval } from '../core/interval';

const SHOPPER_EVERY: Interval = { base: 1.6, spread: 2.4 };

export function stepShoppers(sim: Sim, dt: number): void {
  sim.shopperTimer -= dt;
  if (sim.shopperTimer > 0) return;
  sim.spawnShopper();
  sim.shopperTimer = drawInterval(sim, SHOPPER_EVERY) / sim.crowd();
}
