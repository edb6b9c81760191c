// Where a driver stops who must be near a place and finds the kerb full: he
// double-parks in the kerb lane beside the parked row with his hazard
// lights on, or a little further along when another vehicle already stands
// there. The lane's traffic goes round him (the swerve of updateVehicles).

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Vehicle } from '../records';
import { laterVehicleFields } from './newVehicle';
import { blocksJunction, STOP_TRIES, stopCandidate } from './parkSpot';

declare module '../records' {
  interface Vehicle {
    /** Stops, or stands, in the kerb lane beside the parked row instead of at the kerb. */
    doubleParked?: boolean;
  }
}

laterVehicleFields('doubleParked');

export interface KerbStop {
  x: number;
  /** No kerb spot was free: the vehicle stands in the kerb lane. */
  double: boolean;
}

declare module '../Sim' {
  interface Sim {
    /**
     * Where a vehicle that must stop near x stops: the free kerb spot nearest
     * to x (searched again ignoring the corner when `forced`), else
     * double-parked near x; null only when even the lane has no room.
     */
    kerbStop(x: number, length: number, limit?: number, forced?: boolean): KerbStop | null;
  }
}

const DOUBLE_GAP = 40;

/** A double-parked vehicle standing in the kerb lane: the lane's traffic goes round it. */
export function standsInLane(v: Vehicle): boolean {
  return Boolean(v.doubleParked) && v.state === 'parked';
}

function laneTaken(sim: Sim, c: number, length: number): boolean {
  const vehicles = sim.vehicles;
  for (let i = 0; i < vehicles.length; i++) {
    const v = vehicles[i];
    if (!v.doubleParked || v.state === 'gone') continue;
    if (Math.abs((v.targetX ?? v.x) - c) < (v.length + length) / 2 + DOUBLE_GAP) return true;
  }
  return false;
}

simMethods({
  kerbStop(x: number, length: number, limit = Infinity, forced = false): KerbStop | null {
    const kerb = this.parkSpot(x, length, limit) ?? (forced ? this.parkSpot(x, length, limit, true) : null);
    if (kerb !== null) return { x: kerb, double: false };
    // Nobody double-parks on the corner or at the bus stop: the bus and the turning traffic need the lane.
    for (let n = 0; n < STOP_TRIES; n++) {
      const c = stopCandidate(this, x, n, length, limit);
      if (c === null || blocksJunction(this, c, length, false) || laneTaken(this, c, length)) continue;
      return { x: c, double: true };
    }
    return null;
  },
});
