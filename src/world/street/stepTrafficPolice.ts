// Sends the traffic officers, one per shift and day.

import { Sim } from '../Sim';
import { live } from '../core/live';

const POLICE_EVERY = 5;
/** No officer is sent this many game hours before a shift ends. */
const SHIFT_LAST_HOURS = 0.4;

/** One traffic officer per shift and day, never sent in a shift's last 0.4 hour. */
export function stepTrafficPolice(sim: Sim, dt: number): void {
  sim.policeTimer -= dt;
  if (sim.policeTimer > 0) return;
  sim.policeTimer = POLICE_EVERY;
  const h = sim.hour;
  const index = Sim.CSGT_SHIFTS.findIndex(([from, to]) => from <= h && h < to - SHIFT_LAST_HOURS);
  if (index < 0) return;
  const shift = `${sim.day}:${index}`;
  if (sim.csgtShift !== shift && live(sim) && sim.phase === 'open' && sim.spawnPolice()) sim.csgtShift = shift;
}
