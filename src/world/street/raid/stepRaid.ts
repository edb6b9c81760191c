// The planned raid: its warning an hour ahead, its start, its steps, and the
// stalls unpacked again once it is over.

import type { Sim } from '../../Sim';
import { live } from '../../core/live';

/** The raid warning comes this many game hours ahead. */
const RAID_WARN_HOURS = 1;

function raidToday(sim: Sim): boolean {
  return sim.raidPlan !== null && sim.raidPlan.day === sim.day;
}

/** The raid's warning an hour ahead, its start at the planned hour, then its steps. */
export function stepRaid(sim: Sim, dt: number): void {
  const plan = sim.raidPlan;
  const warnDue = plan !== null && !plan.warned && sim.hour >= plan.at - RAID_WARN_HOURS;
  if (live(sim) && sim.selling && warnDue && raidToday(sim)) sim.warnOfRaid();
  if (live(sim) && sim.selling && plan && raidToday(sim) && sim.hour >= plan.at && !sim.raid && !sim.angelLive()) {
    sim.raidPlan = null;
    sim.startRaid();
  }
  if (sim.raid) sim.updateRaid(dt);
}

/** The stalls packed away for a raid are set out again at the hour it left. */
export function stepUnpack(sim: Sim): void {
  if (sim.unpackLater <= 0 || sim.hour < sim.unpackLater) return;
  sim.unpackLater = -1;
  for (const slot of sim.slots) slot.packed = false;
}
