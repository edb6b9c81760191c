// The gang comes at its planned hour of an open day, unless the investor is
// on the street or the street is flooded.

import type { Sim } from '../Sim';
import { live } from '../core/live';

/** The gang stays away from a flood this deep. */
const GANG_FLOOD = 0.2;

export function stepGang(sim: Sim): void {
  const due = sim.gang.todayAt > 0 && sim.hour >= sim.gang.todayAt;
  if (live(sim) && sim.phase === 'open' && due && !sim.angelLive() && sim.tideLv < GANG_FLOOD) {
    sim.gang.todayAt = -1;
    sim.spawnGang();
  }
}
