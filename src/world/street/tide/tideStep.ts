// The flood's street: riders who left a drowned motorbike come back for it,
// traffic thins to a trickle of two-wheelers, riders fall in the water, cars
// honk, and now and then a rider gives up and leaves the bike at the kerb.

import { customerKinds } from '../../../content';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person, Vehicle } from '../../records';
import { inView, viewCentre } from '../../core/view';
import { pick } from '../../core/pick';
import { setOff } from '../../walking';
import { isTwoWheeler, shapeOf } from '../../traffic';
import { sceneTexts as T } from '../streetTexts';
import { partyOver } from './tideParty';
import { cuePassed } from '../react/cues';

declare module '../../Sim' {
  interface Sim {
    updateTide(dt: number): void;
  }
}

interface Every {
  base: number;
  spread: number;
}

const TRAFFIC_EVERY: Every = { base: 1.1, spread: 1.4 };
const TRAFFIC_ABOVE = 0.25;
const TRAFFIC_CAP = { base: 16, perLevel: 10 };
const CAR_SHARE = 0.04;
const PLAIN_BIKE = 0.7;
const FALL_EVERY: Every = { base: 18, spread: 26 };
const FALLS_ABOVE = 0.55;
const MAX_DOWN = 2;
const FALL = { secs: 6.2, tipped: 5, sits: 2.2, rides: 6, view: 200, beside: 40 };
const HORN_EVERY: Every = { base: 9, spread: 12 };
const HORN_VIEW = 100;
const QUIT_EVERY: Every = { base: 18, spread: 22 };
const QUITS_ABOVE = 0.6;
const MAX_LEFT = 3;
const QUIT = { slowerThan: 260, view: 150, tries: 21, step: 60, leftOf: 80, clear: 12, backHours: 1.5, backSpread: 3 };
const WORD_UP = 150;
const SPLASH_WORD = { shake: 0.3, colour: 0x3f7fb5, size: 42 };
const HORN_WORD = { shake: 0.25, colour: 0x9a6a1f, size: 34 };
const QUIT_WORD = { shake: 0.35, colour: 0xd9544d, size: 44 };
const LOOK_ABOUT = { x: 120, up: 110, pace: 1.3 };

function next(sim: Sim, every: Every): number {
  return every.base + every.spread * sim.rand();
}

/** A passer-by riding this vehicle, in no scene. */
function plainRider(sim: Sim, v: Vehicle): Person | undefined {
  const rider = sim.personLive(v.riderId);
  return rider && rider.kind === 'passer' && rider.mounted && !rider.cast ? rider : undefined;
}

function comeBack(sim: Sim): void {
  if (sim.phase !== 'open' || sim.tideLeft.length === 0) return;
  const now = sim.tideNow;
  sim.tideLeft = sim.tideLeft.filter((left) => {
    const v = sim.vehicleById(left.vid);
    if (!v || v.state === 'gone') return false;
    if (now < left.back) return true;
    const side = sim.rand() < 0.5 ? -1 : 1;
    const def = customerKinds.has(left.def) ? customerKinds.get(left.def) : null;
    const p = sim.newPerson('passer', def, left.look, sim.offscreenX(side, v.x), sim.config.walkY, side === 1 ? -1 : 1);
    p.vehicleId = v.id;
    v.riderId = p.id;
    setOff(p, 'back');
    sim.people.push(p);
    sim.talk(p, 'tide.back', 1, 2.6);
    return false;
  });
}

function floodTraffic(sim: Sim, level: number): void {
  const moving = sim.vehicles.filter((v) => v.state === 'moving').length;
  if (level <= TRAFFIC_ABOVE || moving >= TRAFFIC_CAP.base + TRAFFIC_CAP.perLevel * level) return;
  const car = sim.rand() < CAR_SHARE;
  const drives = (k: { vehicle: string }) => shapeOf(k.vehicle, 'none') === 'car';
  const def = sim.pickDef((k) => drives(k) === car);
  const kind = car ? 'oto' : sim.rand() < PLAIN_BIKE ? 'xemay' : 'xemay2';
  sim.spawnPerson('passer', def, sim.lookFor(def), kind, sim.rand() < 0.5, null, viewCentre(sim));
}

function fall(sim: Sim): void {
  const bikes = sim.vehicles.filter(
    (v) => v.state === 'moving' && isTwoWheeler(v) && inView(sim, v.x, FALL.view) && plainRider(sim, v),
  );
  if (bikes.length === 0) return;
  const v = pick(sim, bikes);
  const rider = plainRider(sim, v) as Person;
  v.halt = FALL.secs;
  v.fallen = true;
  rider.mounted = false;
  rider.cast = 'tide';
  rider.x = v.x + v.dir * FALL.beside;
  rider.scene = { pose: 'groundSit', mood: 'sad' };
  sim.tideFalls.push({ vid: v.id, pid: rider.id, t: 0 });
  sim.drama(pick(sim, T.splash), v.x, v.y - WORD_UP, SPLASH_WORD.shake, SPLASH_WORD.colour, SPLASH_WORD.size);
}

/** Riders down: they sit, curse, stand looking about, and ride on once the bike is up. */
function stepFalls(sim: Sim, dt: number): void {
  if (sim.tideFalls.length === 0) return;
  sim.tideFalls = sim.tideFalls.filter((f) => {
    f.t += dt;
    const v = sim.vehicleById(f.vid);
    const rider = sim.personLive(f.pid);
    if (!v || v.state === 'gone' || !rider) {
      if (v) v.fallen = false;
      if (rider) sim.releaseCast(rider);
      return false;
    }
    v.fallen = f.t < FALL.tipped;
    if (cuePassed(f.t, dt, FALL.sits)) sim.talk(rider, 'tide.fall', 1, 2.8);
    if (f.t < FALL.sits) return true;
    if (f.t < FALL.rides) {
      const side = Math.sin(LOOK_ABOUT.pace * f.t) > 0 ? 1 : -1;
      rider.scene = { pose: 'stand', mood: 'surprised', look: { x: rider.x + side * LOOK_ABOUT.x, y: rider.y - LOOK_ABOUT.up } };
      return true;
    }
    rider.cast = undefined;
    rider.scene = undefined;
    v.halt = 0;
    sim.releaseVehicle(rider);
    return false;
  });
}

function honk(sim: Sim): void {
  const cars = sim.vehicles.filter((v) => {
    if (v.state !== 'moving' || shapeOf(v.defId) !== 'car' || !inView(sim, v.x, HORN_VIEW)) return false;
    const driver = sim.personLive(v.riderId);
    return driver !== undefined && !(driver.sayTimer > 0);
  });
  if (cars.length === 0) return;
  const v = pick(sim, cars);
  const driver = sim.personLive(v.riderId) as Person;
  sim.talk(driver, 'tide.car', 1, 2.8);
  sim.drama(T.horn, v.x, v.y - WORD_UP, HORN_WORD.shake, HORN_WORD.colour, HORN_WORD.size);
}

/** The kerb spot nearest to x, searched outward, clear of parked and parking vehicles. */
function kerbSpot(sim: Sim, x: number, length: number): number | null {
  for (let n = 0; n < QUIT.tries; n++) {
    const c = x + Math.ceil(n / 2) * QUIT.step * (n % 2 === 1 ? 1 : -1);
    if (c < sim.config.crossWidth + QUIT.leftOf) continue;
    const clash = sim.vehicles.some((o) => {
      if (o.state === 'gone' || (o.state !== 'parked' && o.targetX === null)) return false;
      return Math.abs((o.targetX ?? o.x) - c) < (o.length + length) / 2 + QUIT.clear;
    });
    if (!clash) return c;
  }
  return null;
}

function giveUp(sim: Sim): void {
  const bikes = sim.vehicles.filter(
    (v) =>
      v.state === 'moving' &&
      shapeOf(v.defId) === 'bike' &&
      v.speed < QUIT.slowerThan &&
      inView(sim, v.x, QUIT.view) &&
      plainRider(sim, v),
  );
  if (bikes.length === 0) return;
  const v = pick(sim, bikes);
  const spot = kerbSpot(sim, v.x, v.length);
  if (spot === null) return;
  const rider = plainRider(sim, v) as Person;
  v.x = spot;
  v.y = sim.config.parkY;
  v.state = 'parked';
  v.speed = 0;
  v.targetX = null;
  const off = sim.mountSpot(v);
  rider.mounted = false;
  rider.vehicleId = null;
  rider.x = off.x;
  rider.y = off.y;
  rider.angry = true;
  sim.leaveStreet(rider, sim.rand() < 0.5 ? -1 : 1);
  sim.talk(rider, 'tide.quit', 1, 3.2);
  sim.drama(pick(sim, T.stalled), v.x, v.y - WORD_UP, QUIT_WORD.shake, QUIT_WORD.colour, QUIT_WORD.size);
  const back = sim.tideNow + QUIT.backHours + QUIT.backSpread * sim.rand();
  sim.tideLeft.push({ vid: v.id, look: rider.look, back, def: rider.defId ?? '' });
}

simMethods({
  updateTide(dt: number): void {
    comeBack(this);
    stepFalls(this, dt);
    partyOver(this);
    const level = this.tideLv;
    if (level <= 0 || this.phase !== 'open') return;
    this.tideCarT -= dt;
    if (this.tideCarT <= 0) {
      this.tideCarT = next(this, TRAFFIC_EVERY);
      floodTraffic(this, level);
    }
    this.tideFallT -= dt;
    if (this.tideFallT <= 0) {
      this.tideFallT = next(this, FALL_EVERY);
      if (level > FALLS_ABOVE && this.tideFalls.length < MAX_DOWN) fall(this);
    }
    this.tideCarLineT -= dt;
    if (this.tideCarLineT <= 0) {
      this.tideCarLineT = next(this, HORN_EVERY);
      honk(this);
    }
    this.tideQuitT -= dt;
    if (this.tideQuitT <= 0) {
      this.tideQuitT = next(this, QUIT_EVERY);
      if (level > QUITS_ABOVE && this.tideLeft.length < MAX_LEFT) giveUp(this);
    }
  },
});
