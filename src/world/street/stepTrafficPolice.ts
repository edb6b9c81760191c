// Sends the traffic officers, one per shift and day, and marks where one
// directs the traffic.

import { Sim } from '../Sim';
import { live } from '../core/live';

const POLICE_EVERY = 5;
/** No officer is sent this many game hours before a shift ends. */
const SHIFT_LAST_HOURS = 0.4;
/** An officer counts as directing once this far faded in. */
const DIRECTING_FADE = 0.5;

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

/** The x of an officer directing the traffic, for the traffic to stop at, or null. */
export function followDirector(sim: Sim): void {
  const director = sim.people.find((p) => p.kind === 'police' && p.state === 'directing' && p.fade > DIRECTING_FADE);
  sim.orderX = director ? director.x : null;
}
