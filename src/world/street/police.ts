// The records of the traffic police, the roadside checks and the custody of
// the police scenes; the kit is in policeKit/, the checks in check/.

import { simFields, simMethods } from '../extendSim';
import type { Person, PersonState, Vehicle } from '../records';
import { laterVehicleFields } from '../traffic';

/** An officer enlisted by a scene: his state before, whether he rides the truck, and his own companions. */
export interface PoliceDuty {
  id: number;
  prev: PersonState;
  ride: boolean;
  kin: number[];
}

export type CheckPhase = 'pull' | 'walk' | 'papers' | 'argue' | 'fine' | 'release' | 'call' | 'load' | 'haul';

/** A roadside check of one rider by a traffic officer. */
export interface RoadsideCheck {
  phase: CheckPhase;
  t: number;
  cop: number;
  rider: number;
  veh: number;
  /** The vehicle is a car. */
  car: boolean;
  outcome: 'ok' | 'fine' | 'impound';
  /** Which reason the officer gives (line "csgt.reason0" .. "csgt.reason4"). */
  reason: number;
  truck: number | null;
  /** The officer who loads. */
  officer: number | null;
  /** The rider's passenger, and the riders on the truck bed. */
  kin: number[];
  boarded: number[];
}

/** A two-wheeler loaded onto a police truck's bed. */
export interface BedBike {
  defId: string;
  model: string;
  color: number;
}

declare module '../records' {
  interface Vehicle {
    /** The two-wheelers loaded on a police truck. */
    bed?: BedBike[];
  }
}

laterVehicleFields('bed');

declare module '../Sim' {
  interface Sim {
    /** The truck that came out of the police yard. */
    policeOut: number | null;
    /** A running roadside check. */
    check: RoadsideCheck | null;
    checkCool: number;
    custody: Set<number>;
    orphanT: Map<number, number>;
    /** Sends a traffic officer; true when one was sent. */
    spawnPolice(): boolean;
    /** Releases people and vehicles left behind by police scenes; returns how many. */
    guardCustody(dt: number): number;
    /** An officer at its post may start a roadside check. */
    maybeTrafficCheck(officer: Person, dt: number): void;
    updateCheck(dt: number): void;
    /** Lets a vehicle held by a scene go on: a parked one back into traffic, one still parking past its spot. */
    waveOn(vehicle: Vehicle): void;
  }
}

simFields(() => ({
  policeOut: null,
  check: null,
  checkCool: 40,
  custody: new Set<number>(),
  orphanT: new Map<number, number>(),
}));

simMethods({
  waveOn(v: Vehicle): void {
    if (v.state === 'gone' || v.scripted) return;
    const rider = this.personLive(v.riderId);
    if (!rider || !rider.mounted || rider.state !== 'riding') return;
    if (v.state === 'parked') {
      this.releaseVehicle(rider);
    } else if (v.targetX !== null) {
      v.targetX = null;
      v.exitX = this.offscreenX(v.dir, v.x);
    }
  },
});
