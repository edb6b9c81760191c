// The delivery truck of a build or upgrade: it comes down the far lane to
// the lot, its two porters step out, and once they are done it drives off.
// People with nothing left to do at a build go back to the truck and leave.

import { vehicleKinds } from '../../../../content';
import type { Sim } from '../../../Sim';
import { simMethods } from '../../../extendSim';
import { driveToKerb } from '../../driveToKerb';
import type { Look, Person, Slot, Vehicle } from '../../../records';
import type { SetupJob } from '../../stallBuild';
import { crewOf, HANDOVER_PHASES } from './crewRecord';

declare module '../../../Sim' {
  interface Sim {
    /** Sends the truck off once its porters are gone and it stands parked. */
    sendTruckAway(setup: SetupJob): void;
  }
}

const TRUCK_KIND = 'xetai';
const TRUCK_MODEL = 'truck';
const driverLook: Look = { shirt: 0x3f7fb5, pants: 0x3c3a38, head: 'cap', accent: 0x3f7fb5, top: 'shirt' };
const porterShirts = [0xf08a4b, 0x6b8f71] as const;
/** The truck is sent this long after the setup starts. */
const SEND_AFTER = 0.5;
/** A parking place this close to the lot will do; a farther one, or a long wait, parks at the lot regardless. */
const PARK_NEAR = 260;
const PARK_WAIT = 3;
const PARK_GRID = 40;
/** Spare people walk to a truck this close and leave with it. */
const SPARE_REACH = 1500;

function parkAt(sim: Sim, slot: Slot, setup: SetupJob, start: number, length: number): number | null {
  const spot = sim.counterX(slot) + 60;
  const place = sim.parkSpot(spot, length, start, true);
  if (place !== null && Math.abs(place - spot) <= PARK_NEAR) return place;
  if (place !== null || (setup.age ?? 0) >= PARK_WAIT) return Math.ceil(spot / PARK_GRID) * PARK_GRID;
  return null;
}

/** Puts the truck and its driver on the far lane, heading for the lot; false while no place is found. */
function sendTruck(sim: Sim, slot: Slot, setup: SetupJob): boolean {
  const cfg = sim.config;
  const from = Math.max(sim.viewRight + 500, sim.counterX(slot) + 1400);
  const length = sim.vehicleLength(TRUCK_KIND);
  const target = parkAt(sim, slot, setup, from, length);
  if (target === null) return false;
  const driver = sim.newPerson('npc', null, { ...driverLook }, from, cfg.laneFarY, -1);
  const truck = driveToKerb(sim, driver, {
    kind: TRUCK_KIND,
    from,
    at: target,
    model: TRUCK_MODEL,
    color: vehicleKinds.get(TRUCK_KIND).color,
    cargo: sim.tableCount(slot),
  });
  setup.truck = truck.id;
  return true;
}

function stepOut(sim: Sim, truck: Vehicle, i: number): Person {
  const look: Look = { shirt: porterShirts[i], pants: 0x3c3a38, head: 'cap', accent: 0x3c3a38, top: 'tee' };
  const porter = sim.newPerson('npc', null, look, truck.x + 150 + 30 * i, sim.config.parkY - 70, -1);
  porter.state = 'npc';
  porter.action = null;
  sim.bindRole(porter, 'porter');
  sim.people.push(porter);
  return porter;
}

/**
 * The delivering phase: the truck is sent (again, when it vanished), the load rides on it,
 * and once it is parked the porters step out. True once the porters are out.
 */
export function deliver(sim: Sim, slot: Slot, setup: SetupJob): boolean {
  let { truck } = crewOf(sim, setup);
  if (!truck) {
    setup.truck = null;
    if (setup.t < SEND_AFTER || !sendTruck(sim, slot, setup)) return false;
    truck = crewOf(sim, setup).truck;
    if (!truck) return false;
  }
  setup.cx = truck.x + 90;
  setup.cy = truck.y - 110;
  if (truck.state !== 'parked') return false;
  setup.porters = [stepOut(sim, truck, 0).id, stepOut(sim, truck, 1).id];
  return true;
}

/** Whether a build still needs this person: a porter at work, or the first porter while the crew hands over. */
function neededAtBuild(sim: Sim, person: Person): boolean {
  for (const slot of sim.ownedSlots) {
    const setup = slot.setup;
    if (!setup) continue;
    const at = setup.porters.indexOf(person.id);
    if (at < 0) continue;
    if (!HANDOVER_PHASES.has(setup.phase) || sim.furnishing(slot)) return true;
    if (at === 0 && !setup.crewDone && sim.noReceiver(slot)) return true;
  }
  return false;
}

/** People with nothing left to do at a build walk to a parked delivery truck nearby and leave with it. */
export function sendSpareHome(sim: Sim, dt: number): void {
  if (sim.intro !== null) return;
  const trucks = sim.vehicles.filter((v) => v.defId === TRUCK_KIND && v.state === 'parked');
  if (trucks.length === 0) return;
  const investor = sim.angelVisit?.personId;
  for (const person of sim.people) {
    if (person.kind !== 'npc' || person.state !== 'npc' || person.cast || person.id === investor) continue;
    if (neededAtBuild(sim, person)) continue;
    if (person.holding === 'table') person.holding = null;
    let truck: Vehicle | null = null;
    for (const v of trucks) if (!truck || Math.abs(v.x - person.x) < Math.abs(truck.x - person.x)) truck = v;
    if (!truck || Math.abs(truck.x - person.x) > SPARE_REACH) continue;
    if (sim.walkTo(person, truck.x + 150, sim.config.parkY - 70, dt)) person.state = 'gone';
  }
}

simMethods({
  sendTruckAway(setup: SetupJob): void {
    const { porters, truck } = crewOf(this, setup);
    if (porters.length > 0 || !truck || truck.state !== 'parked') return;
    const driver = this.personLive(truck.riderId);
    // It came down the far lane and leaves the way it was heading; without its driver it simply goes.
    truck.dir = -1;
    if (driver) this.releaseVehicle(driver);
    else truck.state = 'gone';
    setup.truck = null;
  },
});
