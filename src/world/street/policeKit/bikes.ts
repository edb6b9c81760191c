// The motorbikes of the people the police take: a person's own parked
// bike, pushed onto the truck's bed, and the second rider a bike may carry.

import { customerKinds } from '../../../content';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person, Vehicle } from '../../records';
import { isTwoWheeler } from '../../traffic';
import { pick } from '../../core/pick';
import { POLICE_TRUCK } from './truck';

declare module '../../Sim' {
  interface Sim {
    /** The person's own parked vehicle within 1600 px, or none. */
    ownBike(person: Person): Vehicle | undefined;
    /** The vehicle leaves the street onto the truck's bed. */
    loadBike(vehicle: Vehicle, truck: Vehicle): void;
    /** The officer walks to the bike and pushes it to the truck; true once it is aboard. */
    haulBike(officer: Person, vehicle: Vehicle, truck: Vehicle, dt: number): boolean;
    /** Seats a second rider behind an adult rider of a two-wheeler; the passenger, or null. */
    addPillion(vehicle: Vehicle, kid?: boolean): Person | null;
  }
}

const OWN_REACH = 1600;
const AT_BIKE = 50;
const TO_BIKE_PACE = 1.2;
const PUSH_PACE = 0.75;
const PUSH_AHEAD = 50;
const BED_BACK = 150;
const BEYOND_BED = 40;
const KID_CHANCE = 0.35;
const SPOUSE_CHANCE = 0.6;
const KID_TOPS = ['tee', 'stripe'];
const KID_COLOURS = [0xf3c64b, 0x7fb6d9, 0xf2b8a2, 0xa8d5c2, 0xf4a3b4, 0xffffff];
const LOAD_LINE = { chance: 0.7, secs: 2 };

/** Where the bike goes aboard: 40 px beyond the bed point. */
export function bedPoint(sim: Sim, truck: Vehicle): { x: number; y: number } {
  return { x: truck.x - truck.dir * BED_BACK, y: sim.config.parkY - 50 };
}

function spouseFor(sim: Sim, rider: Person): number | null {
  if (rider.rid === undefined) return null;
  const spouse = sim.kin.spouseOf(rider.rid);
  if (spouse === null || sim.people.some((p) => p.rid === spouse && p.state !== 'gone')) return null;
  const r = sim.resident(spouse);
  return r && r.age === 'adult' ? spouse : null;
}

simMethods({
  ownBike(p: Person): Vehicle | undefined {
    const v = this.vehicleById(p.vehicleId);
    if (!v || v.riderId !== p.id || v.state !== 'parked' || v.crash || v.yard || v.defId === POLICE_TRUCK) return undefined;
    return Math.abs(v.x - p.x) <= OWN_REACH ? v : undefined;
  },

  loadBike(v: Vehicle, truck: Vehicle): void {
    v.state = 'gone';
    v.crash = undefined;
    v.scripted = undefined;
    v.fallen = undefined;
    truck.bed = [...(truck.bed ?? []), { defId: v.defId, model: v.model, color: v.color }];
    const pillion = this.personLive(v.pillion);
    if (pillion && pillion.mounted && pillion.vehicleId === v.id) pillion.mounted = false;
  },

  haulBike(officer: Person, v: Vehicle, truck: Vehicle, dt: number): boolean {
    if (v.state === 'gone') return true;
    if (!v.scripted) {
      if (!this.walkTo(officer, v.x + AT_BIKE, this.config.parkY - 50, dt, TO_BIKE_PACE)) return false;
      v.scripted = true;
      v.targetX = null;
      this.talk(officer, 'cop.load', LOAD_LINE.chance, LOAD_LINE.secs);
      return false;
    }
    const bed = bedPoint(this, truck);
    const x = bed.x - truck.dir * BEYOND_BED;
    const before = officer.x;
    const arrived = this.walkTo(officer, x + (v.x > officer.x ? -PUSH_AHEAD : PUSH_AHEAD), bed.y, dt, PUSH_PACE);
    const side = v.x >= before ? 1 : -1;
    v.x = officer.x + side * PUSH_AHEAD;
    v.odometer += Math.abs(officer.x - before);
    officer.scene = { pose: 'walk', mood: 'calm', reach: { x: v.x, y: v.y - 60 } };
    if (!arrived) return false;
    this.loadBike(v, truck);
    return true;
  },

  addPillion(v: Vehicle, asKid?: boolean): Person | null {
    const rider = this.personLive(v.riderId);
    if (!isTwoWheeler(v) || v.pillion !== undefined || !rider || rider.body !== 'adult') return null;
    const kid = asKid ?? this.rand() < KID_CHANCE;
    const def = this.pickDef((k) => k.vehicle === 'bo' && !k.passerOnly && k.body === 'adult');
    const look = { ...this.lookFor(def), head: 'helmet' };
    let p: Person;
    if (kid) {
      const child = { ...customerKinds.get(def.id), body: 'kid' as const };
      look.top = pick(this, KID_TOPS);
      look.shirt = pick(this, KID_COLOURS);
      look.pants = pick(this, KID_COLOURS);
      p = this.newPerson('passer', child, look, v.x, v.y, v.dir, { body: 'kid' });
      this.reassign(p);
    } else {
      p = this.newPerson('passer', def, look, v.x, v.y, v.dir);
      const spouse = this.rand() < SPOUSE_CHANCE ? spouseFor(this, rider) : null;
      const r = spouse === null ? null : this.resident(spouse);
      if (r) this.applyResident(p, r);
    }
    p.look.head = 'helmet';
    p.pillion = true;
    p.mounted = true;
    p.mountT = 1;
    p.vehicleId = v.id;
    p.state = rider.state === 'scene' ? 'scene' : 'riding';
    p.exitX = rider.exitX;
    v.pillion = p.id;
    this.people.push(p);
    return p;
  },
});
