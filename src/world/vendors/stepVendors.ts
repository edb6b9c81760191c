// The arrival timer of the passing vendors, scaled by the crowd.

import type { Sim } from '../Sim';
import { drawInterval, type Interval } from '../core/interval';

const VENDOR_EVERY: Interval = { base: 30, spread: 30 };

export function stepVendors(sim: Sim, dt: number): void {
  sim.vendorTimer -= dt;
  if (sim.vendorTimer > 0) return;
  sim.spawnVendor();
  sim.vendorTimer = drawInterval(sim, VENDOR_EVERY) / sim.crowd();
}
