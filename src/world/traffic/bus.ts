// The city bus line: a bus now and then to the stop when it is near the
// view, its dwell with passengers getting off, and the riders who gather at
// the stop and board.

import { busStopX } from '../../shared';
import { vehicleKinds } from '../../content';
import type { Sim } from '../Sim';
import type { Look, Person, Vehicle } from '../records';
import { registerStates } from '../streetLife/personStates';
import { inView } from '../core/view';
import { laterVehicleFields } from './newVehicle';

declare module '../records' {
  interface Vehicle {
    /** Seconds the bus has stood at its stop. */
    dwell?: number;
    /** Passengers still to get off the bus, those already off, and the seconds to the next. */
    alight?: number;
    alighted?: number;
    alightT?: number;
  }
  interface PersonStates {
    busWait: true;
    boarding: true;
  }
}

laterVehicleFields('dwell', 'alight', 'alighted', 'alightT');

const BUS_KIND = 'xebuyt';
const DRIVER_PATIENCE = 999;
const driverLook: Look = { shirt: 0x7fb6d9, pants: 0x2f3b4c, head: 'cap', accent: 0xffffff, top: 'shirt' };
const BUS_NEAR_VIEW = 1400;
const RIDERS_NEAR_VIEW = 900;
const DWELL = 7;
const ALIGHT_GAP = 0.6;
const MAX_WAITING = 4;
const PLACES = [-110, -40, 30, 100, 170];
const PLACE_TAKEN = 20;
const SEAT_CLEAR = 50;

// Asked every step: a plain loop makes no closure.
function busOnStreet(sim: Sim): Vehicle | undefined {
  const vehicles = sim.vehicles;
  for (let i = 0; i < vehicles.length; i++) {
    const v = vehicles[i];
    if (v.defId === BUS_KIND && v.state !== 'gone') return v;
  }
  return undefined;
}

function sendBus(sim: Sim): void {
  const cfg = sim.config;
  const stop = busStopX(cfg);
  const x = Math.max(sim.viewRight + 600, stop + 1500);
  const driver = sim.newPerson('npc', null, driverLook, x, cfg.laneFarY, -1);
  driver.patience = DRIVER_PATIENCE;
  driver.patienceMax = DRIVER_PATIENCE;
  const def = vehicleKinds.get(BUS_KIND);
  const bus = sim.newVehicle({
    defId: BUS_KIND,
    x,
    y: cfg.laneFarY,
    dir: -1,
    riderId: driver.id,
    exitX: sim.offscreenX(-1, stop),
    targetX: stop + 60,
    speed: def.speed,
    length: sim.vehicleLength(BUS_KIND),
    blink: false,
    model: 'bus',
    color: def.color,
  });
  driver.vehicleId = bus.id;
  driver.mounted = true;
  driver.mountT = 1;
  driver.state = 'riding';
  driver.exitX = bus.exitX;
  sim.people.push(driver);
  sim.vehicles.push(bus);
}

function letOff(sim: Sim, bus: Vehicle, n: number): void {
  const def = sim.pickDef((k) => k.vehicle === 'bo');
  const x = bus.x + (n % 2 === 1 ? -247 : 30) + 12 * n;
  const dir = sim.rand() < 0.5 ? -1 : 1;
  const p = sim.newPerson('passer', def, sim.lookFor(def), x, sim.config.parkY - 40, dir);
  p.exitX = sim.offscreenX(dir, x);
  sim.people.push(p);
}

function dwellAtStop(sim: Sim, bus: Vehicle, dt: number): void {
  if (bus.dwell === undefined) {
    bus.dwell = DWELL;
    bus.alight = Math.floor(sim.rand() * 4);
    bus.alighted = 0;
    bus.alightT = 0;
  }
  if ((bus.alight ?? 0) > 0) {
    bus.alightT = (bus.alightT ?? 0) - dt;
    if (bus.alightT <= 0) {
      letOff(sim, bus, bus.alighted ?? 0);
      bus.alighted = (bus.alighted ?? 0) + 1;
      bus.alight = (bus.alight ?? 0) - 1;
      bus.alightT = ALIGHT_GAP;
    }
  }
  bus.dwell -= dt;
  if (bus.dwell > 0 || (bus.alight ?? 0) > 0) return;
  if (sim.people.some((p) => p.state === 'boarding' && p.followId === bus.id)) return;
  const driver = sim.personById(bus.riderId);
  if (driver && driver.state !== 'gone') sim.releaseVehicle(driver);
  else bus.state = 'gone';
}

function waitingRiders(sim: Sim): Person[] {
  return sim.people.filter((p) => p.kind === 'bus' && (p.state === 'busWait' || p.state === 'walking'));
}

function sendRider(sim: Sim): void {
  const stop = busStopX(sim.config);
  const riders = waitingRiders(sim);
  if (riders.length >= MAX_WAITING) return;
  const place = PLACES.map((dx) => stop + dx).find((x) => !riders.some((r) => Math.abs(r.stopX - x) < PLACE_TAKEN));
  if (place === undefined) return;
  const def = sim.pickDef((k) => k.vehicle === 'bo' && !k.passerOnly);
  sim.spawnPerson('bus', def, sim.lookFor(def), 'bo', sim.rand() < 0.5, place, place);
}

/** The bus and its riders, while the street is open. */
export function stepBusLine(sim: Sim, dt: number): void {
  const stop = busStopX(sim.config);
  sim.busTimer -= dt;
  if (sim.busTimer <= 0) {
    sim.busTimer = 45 + sim.rand() * 30;
    if (inView(sim, stop, BUS_NEAR_VIEW) && !busOnStreet(sim)) sendBus(sim);
  }
  const bus = busOnStreet(sim);
  if (bus && bus.state === 'parked') {
    dwellAtStop(sim, bus, dt);
    if ((bus.dwell ?? 0) > 0) {
      for (const p of sim.people) {
        if (p.kind !== 'bus' || p.state !== 'busWait') continue;
        p.state = 'boarding';
        p.seated = false;
        p.action = null;
        p.followId = bus.id;
      }
    }
  }
  sim.busRiderTimer -= dt;
  if (sim.busRiderTimer <= 0 && inView(sim, stop, RIDERS_NEAR_VIEW)) {
    sim.busRiderTimer = (6 + sim.rand() * 8) / sim.crowd();
    sendRider(sim);
  }
}

/** A rider reaching its place at the stop sits down or waits, often on the phone. */
export function waitForBus(sim: Sim, p: Person): void {
  p.state = 'busWait';
  const seatTaken = sim.people.some((o) => o !== p && o.kind === 'bus' && o.seated && Math.abs(o.x - p.x) < SEAT_CLEAR);
  if (!seatTaken && sim.rand() < 0.5) p.seated = true;
  else if (sim.rand() < 0.5) p.action = 'phone';
}

registerStates({
  busWait: () => {},
  boarding(sim, p, dt) {
    const bus = sim.vehicleById(p.followId);
    if (!bus || bus.state !== 'parked') {
      p.followId = null;
      p.state = 'busWait';
      return;
    }
    if (sim.walkTo(p, bus.x + 30, sim.config.parkY - 40, dt)) p.state = 'gone';
  },
});
