// Police vehicles pulling out of and into the yard of the police station.

import { policeYard } from '../../shared';
import type { Sim } from '../Sim';
import type { Vehicle } from '../records';
import { laterVehicleFields } from './newVehicle';

declare module '../records' {
  interface Vehicle {
    /** Driving into or out of the police yard. */
    yard?: { mode: 'in' | 'out'; t: number; lotY: number };
    /** Sent back to the yard. */
    homeYard?: boolean;
    siren?: boolean;
  }
}

laterVehicleFields('yard', 'homeYard', 'siren');

const YARD_TIME = 2.2;
const PULL_OUT_SPEED = 40;
const LEAVE_SPEED = 60;

/** Steps a vehicle in the yard's manoeuvre; true when the yard owns the vehicle this step. */
export function stepYard(sim: Sim, v: Vehicle, dt: number): boolean {
  const cfg = sim.config;
  if (!v.yard && v.state === 'parked' && v.homeYard) {
    v.homeYard = undefined;
    v.siren = false;
    v.yard = { mode: 'in', t: 0, lotY: policeYard(cfg).y };
  }
  const yard = v.yard;
  if (!yard) return false;
  yard.t = Math.min(1, yard.t + dt / YARD_TIME);
  const e = yard.t * yard.t * (3 - 2 * yard.t);
  v.blink = true;
  if (yard.mode === 'out') {
    const lane = v.dir === 1 ? cfg.laneNearY : cfg.laneFarY;
    v.y = yard.lotY + (lane - yard.lotY) * e;
    v.x += v.dir * PULL_OUT_SPEED * dt;
    if (yard.t >= 1) {
      v.yard = undefined;
      v.blink = false;
      v.speed = LEAVE_SPEED;
    }
  } else {
    v.y = cfg.parkY + (yard.lotY - cfg.parkY) * e;
    if (yard.t >= 1) {
      v.state = 'gone';
      const rider = sim.personById(v.riderId);
      if (rider) rider.state = 'gone';
      if (sim.policeOut === v.id) sim.policeOut = null;
    }
  }
  return true;
}
