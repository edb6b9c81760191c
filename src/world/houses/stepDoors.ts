// The house doors opened for someone close again when their time is up.

import type { Sim } from '../Sim';

export function stepDoors(sim: Sim, dt: number): void {
  if (sim.doors.size === 0) return;
  sim.doors.forEach((left, x, doors) => {
    if (left - dt <= 0) doors.delete(x);
    else doors.set(x, left - dt);
  });
}
