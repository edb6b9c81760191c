// Putting a newcomer on the street: on its vehicle in the lane (entering
// behind the traffic already there) or on foot, maybe waiting at the zebra,
// and with whoever comes along: a pillion rider, a child, a dog, a friend.

import { vehicleKinds } from '../../content';
import type { CustomerKind, Resident } from '../../content';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Look, Person, PersonKind, Vehicle } from '../records';
import { inView } from '../core/view';
import { pick } from '../core/pick';
import { shapeOf, zebraCentre } from '../traffic';
import { isChild } from './looks';

declare module '../Sim' {
  interface Sim {
    spawnPerson(
      kind: PersonKind,
      def: CustomerKind | null,
      look: Look,
      vehicleKind: string,
      fromRight: boolean,
      stopX: number | null,
      nearX: number,
    ): Person | null;
  }
}

const ENTRY_TRIES = 12;
const ZEBRA_PULL = 500;
const ZEBRA_SHARE = 0.45;
const PILLION_SHARE = 0.14;
const TWIN_SHARE = 0.35;

function entryX(sim: Sim, side: 1 | -1, nearX: number, length: number): number {
  let d = sim.offscreenX(side, nearX);
  if (length === 0) return d;
  const dir = -side;
  for (let i = 0; i < ENTRY_TRIES; i++) {
    const crowded = sim.vehicles.some(
      (v) => v.state === 'moving' && v.dir === dir && Math.abs(v.x - d) < (v.length + length) / 2 + 24,
    );
    if (!crowded) break;
    d += side * (length + 40);
  }
  return d;
}

function addVehicle(sim: Sim, p: Person, kindId: string, target: number | null, fromRight: boolean): Vehicle {
  const def = vehicleKinds.get(kindId);
  const cfg = sim.config;
  const vehicle = sim.newVehicle({
    defId: kindId,
    x: p.x,
    y: fromRight ? cfg.laneFarY : cfg.laneNearY,
    dir: p.dir,
    riderId: p.id,
    exitX: p.exitX,
    targetX: target,
    speed: def.speed,
    length: sim.vehicleLength(kindId),
    blink: false,
    ...sim.pickModel(kindId),
  });
  sim.vehicles.push(vehicle);
  p.vehicleId = vehicle.id;
  p.mounted = true;
  p.mountT = 1;
  p.state = 'riding';
  p.y = vehicle.y;
  return vehicle;
}

/** Takes the identity of a friend or house-mate of a resident walking the other way in view. */
function borrowAcquaintance(sim: Sim, p: Person): void {
  const passing = sim.people.filter(
    (o) =>
      o.rid !== undefined &&
      o.dir !== p.dir &&
      o.state === 'walking' &&
      o.body !== 'kid' &&
      inView(sim, o.x),
  );
  if (passing.length === 0) return;
  const known = sim.resident(pick(sim, passing).rid as number);
  if (!known) return;
  const onStreet = new Set<number>();
  for (const o of sim.people) if (o.rid !== undefined) onStreet.add(o.rid);
  const circle = [...known.friends.map((id) => sim.resident(id)), ...(known.home ? sim.residentsOf(known.home) : [])];
  const free = circle.filter(
    (r): r is Resident => r !== null && r.id !== known.id && r.age !== 'kid' && !onStreet.has(r.id),
  );
  if (free.length > 0) sim.applyResident(p, pick(sim, free));
}

function companionOdds(sim: Sim, p: Person): number {
  const meals = p.rid !== undefined ? (sim.townMem.mem.get(p.rid)?.fam ?? 0) : 0;
  return (0.2 + Math.min(0.25, 0.05 * meals) + (sim.perk('sisters_meet') ? 0.15 : 0)) * sim.lively.mult;
}

function company(sim: Sim, p: Person, def: CustomerKind | null): void {
  if (def?.group === 'family') sim.addFollower(p, 'kid');
  if (def && def.pet > 0 && sim.rand() < def.pet) sim.addFollower(p, 'dog');
  const child = p.body === 'kid' || (def !== null && isChild(def));
  if ((p.kind === 'passer' || p.kind === 'resident') && !child && sim.rand() < TWIN_SHARE * sim.lively.mult) {
    borrowAcquaintance(sim, p);
  }
  const adult = p.body === 'adult' && !child;
  const joins = p.kind === 'passer' || p.kind === 'stall' || p.kind === 'resident';
  if (adult && joins && !def?.group && !p.vendor && sim.rand() < companionOdds(sim, p)) sim.addFollower(p, 'pal');
}

simMethods({
  spawnPerson(
    kind: PersonKind,
    def: CustomerKind | null,
    look: Look,
    vehicleKind: string,
    fromRight: boolean,
    stopX: number | null,
    nearX: number,
  ): Person | null {
    const cfg = this.config;
    const shape = shapeOf(vehicleKind, 'none');
    const riding = shape !== 'none';
    const right = riding && stopX !== null ? true : fromRight;
    const side: 1 | -1 = right ? 1 : -1;
    const length = riding ? this.vehicleLength(vehicleKind) : 0;
    const d = entryX(this, side, nearX, length);
    let target: number | null = null;
    if (riding && stopX !== null) {
      target = this.parkSpot(stopX + 0.4 * vehicleKinds.get(vehicleKind).parkOffset, length, d);
      if (target === null) return null;
    }

    const p = this.newPerson(kind, def, look, d, cfg.walkY, right ? -1 : 1);
    p.stopX = stopX ?? 0;
    p.exitX = this.offscreenX(-side, nearX);
    const vehicle = riding ? addVehicle(this, p, vehicleKind, target, right) : null;

    const [zFrom, zTo] = cfg.zebra;
    if (!vehicle && stopX !== null && Math.abs(stopX - zebraCentre(cfg)) < ZEBRA_PULL && this.rand() < ZEBRA_SHARE) {
      p.x = zFrom + 30 + this.rand() * (zTo - zFrom - 60);
      p.y = cfg.laneNearY + 190;
      p.dir = stopX >= p.x ? 1 : -1;
      p.state = 'crossWait';
    }
    this.people.push(p);

    if (vehicle) {
      const rides = p.kind === 'passer' || p.kind === 'resident' || p.kind === 'visitor';
      if (shape === 'bike' && stopX === null && rides && p.body === 'adult' && !p.vendor && !p.uniform) {
        if (this.rand() < PILLION_SHARE * this.lively.mult) this.addPillion(vehicle);
      }
    } else if (p.state !== 'crossWait') {
      company(this, p, def);
    }
    return p;
  },
});
