// An off-duty officer near a crash takes the case on the spot: he runs
// over, disperses the crowd, reports the case, has the truck load the bike
// and the driver, and the player never sees a card.

import type { Sim } from '../../Sim';
import type { Person, Vehicle } from '../../records';
import type { Crash, CrashDuty } from '../scenes';
import { cueAt, every } from '../react/cues';
import { parked, truckAway, truckOf } from '../policeKit/truck';
import { bedPoint } from '../policeKit/bikes';
import { endFleeing } from '../scare';
import { nextPhase } from '../../core/nextPhase';

const OFFICER_REACH = 900;
const EATING: ReadonlySet<string> = new Set(['dining', 'ordered', 'served', 'toStall']);
const RUN_BESIDE = 64;
const RUN_LIMIT = 12;
const TALK_FOR = 9;
const WAIT_LIMIT = 40;
const PUSH_LIMIT = 25;
const DRIVER_LIMIT = 15;
const KIN_LIMIT = 20;
const OFFICER_KIN_LIMIT = 22;
const OFFICER_LIMIT = 24;
const HAUL_LIMIT = 90;

/** The enlisted officer, while still on the street. */
export function dutyOfficer(sim: Sim, c: Crash): Person | undefined {
  return c.duty ? sim.personLive(c.duty.id) : undefined;
}

/** An officer within reach takes the case; true when one did. */
export function crashDutyStart(sim: Sim, c: Crash): boolean {
  if (c.duty) return false;
  const officer = sim.officerNear(c.x, c.y, OFFICER_REACH);
  if (!officer) return false;
  const directing = officer.state === 'directing';
  const ownVehicle = sim.vehicleById(officer.vehicleId);
  const eating = EATING.has(officer.state);
  const prev = sim.enlistOfficer(officer, 'crash');
  const ride = !directing && !(ownVehicle && ownVehicle.state !== 'gone');
  c.duty = { id: officer.id, prev, ride, kin: sim.officerKin(officer, 'crash'), step: 'run', k: 0, boarded: [], heroThere: false, bikeOn: false };
  nextPhase(c, 'duty');
  sim.talk(officer, eating ? 'duty.drop' : 'duty.whistle', 1, 2.2);
  sim.hero.brk = null;
  sim.hero.snack = null;
  sim.remember(officer, 'sawCrash');
  return true;
}

function step(d: CrashDuty, s: CrashDuty['step']): void {
  d.step = s;
  d.k = 0;
}

/** Ends the case before the haul: the officer goes back to what he did, the claim stands. */
function endEarly(sim: Sim, c: Crash, officer: Person): void {
  const d = c.duty as CrashDuty;
  if (!c.noted) sim.crashDutyReport(c, sim.personLive(c.driver), officer);
  sim.releaseOfficer(officer, d.prev);
  for (const id of d.kin) {
    const p = sim.personLive(id);
    if (p) sim.releaseKin(p, officer);
  }
  c.duty = undefined;
  nextPhase(c, 'leave');
}

function heroComes(sim: Sim, c: Crash, d: CrashDuty, dt: number): void {
  if (d.step === 'haul') return;
  const hero = sim.hero;
  if (!d.heroThere && sim.moveHero(c.x - 80, c.y, dt * 1.3)) {
    d.heroThere = true;
    sim.talk(hero, 'crash.heroAsk', 1, 2.4);
  }
}

function load(sim: Sim, c: Crash, d: CrashDuty, officer: Person, truck: Vehicle, dt: number): void {
  const driver = sim.personLive(c.driver);
  const v = sim.vehicleById(c.bike);
  if (cueAt(d.k, dt)(1.2) && c.kin.some((id) => sim.personLive(id)?.body === 'kid')) sim.talk(officer, 'arrest.copKid', 1, 2.4);
  if (!d.bikeOn && v) {
    if (d.k > 0.9) v.fallen = false;
    if (d.k > PUSH_LIMIT) {
      sim.loadBike(v, truck);
    } else if (!sim.haulBike(officer, v, truck, dt)) {
      if (driver) sim.walkTo(driver, v.x + 40, sim.config.parkY - 60, dt);
      return;
    }
    d.bikeOn = true;
    sim.talk(officer, 'duty.board', 1, 2.2);
  } else if (!v) d.bikeOn = true;
  const bed = bedPoint(sim, truck);
  if (driver && !d.boarded.includes(driver.id)) {
    driver.scene = { pose: 'walk', mood: 'sad' };
    if (sim.walkTo(driver, bed.x, bed.y, dt) || d.k > DRIVER_LIMIT) d.boarded.push(driver.id);
  }
  const lead = driver ?? officer;
  c.kin.forEach((id, k) => {
    const p = sim.personLive(id);
    if (!p || d.boarded.includes(id)) return;
    d.boarded = d.k > KIN_LIMIT ? [...d.boarded, id] : sim.kinBoard(p, lead, d.boarded, truck, k, dt);
  });
  const driverOn = !driver || d.boarded.includes(driver.id);
  d.kin.forEach((id, k) => {
    const p = sim.personLive(id);
    if (!p || d.boarded.includes(id)) return;
    if (!d.ride) sim.kinWait(p, officer);
    else if (driverOn) d.boarded = d.k > OFFICER_KIN_LIMIT ? [...d.boarded, id] : sim.kinBoard(p, lead, d.boarded, truck, k + c.kin.length, dt);
  });
  const mustRide = [...c.kin, ...(d.ride ? d.kin : [])].filter((id) => sim.personLive(id));
  if (!driverOn || !mustRide.every((id) => d.boarded.includes(id))) return;
  if (d.ride) {
    if (!d.boarded.includes(officer.id)) {
      if (sim.walkTo(officer, bed.x - truck.dir * 30, bed.y, dt) || d.k > OFFICER_LIMIT) d.boarded.push(officer.id);
      return;
    }
  } else {
    sim.talk(officer, 'duty.bye', 1, 2.2);
    sim.releaseOfficer(officer, d.prev);
    for (const id of d.kin) {
      const p = sim.personLive(id);
      if (p) sim.releaseKin(p, officer);
    }
  }
  sim.sendPoliceHome(truck);
  for (const id of c.victims) {
    const p = sim.personLive(id);
    if (p) sim.talk(p, 'crash.limp', 0.8, 2);
  }
  endFleeing(sim, 1, 3);
  step(d, 'haul');
}

/** One step of the officer's case; false when the crash is over. */
export function crashDuty(sim: Sim, c: Crash, dt: number): boolean {
  const d = c.duty;
  if (!d) return true;
  const officer = dutyOfficer(sim, c);
  if (!officer && d.step !== 'haul') {
    lostOfficer(sim, c);
    return true;
  }
  d.k += dt;
  heroComes(sim, c, d, dt);
  const driver = sim.personLive(c.driver);
  const truck = truckOf(sim, c.truck);
  const at = cueAt(d.k, dt);
  if (d.step === 'run' && officer && driver) {
    officer.scene = { pose: 'jog', mood: 'calm', hold: officer.kind === 'police' ? 'baton' : undefined };
    if (at(1.6)) sim.talk(officer, 'duty.whistle', 1, 2);
    driver.scene = { pose: d.k < 1 ? 'groundSit' : 'stand', mood: 'sad' };
    const arrived = sim.walkTo(officer, driver.x + RUN_BESIDE, driver.y, dt, 1.8);
    if (arrived || d.k > RUN_LIMIT) {
      officer.x = driver.x + RUN_BESIDE;
      officer.y = driver.y;
      sim.talk(officer, 'duty.disperse', 1, 2.2);
      sim.disperseCrowd(c.x);
      step(d, 'talk');
    }
  } else if (d.step === 'talk' && officer) {
    if (at(1.8)) sim.talk(officer, 'duty.ask', 1, 2.2);
    if (at(3.6) && driver) sim.talk(driver, 'crash.sorry', 1, 2.2);
    if (at(3) || at(7.5)) sim.disperseCrowd(c.x);
    officer.scene = { pose: d.k >= 5.2 && d.k < 8 ? 'phone' : 'talk', mood: 'calm' };
    if (at(5.4)) sim.talk(officer, 'duty.radio', 1, 2.2);
    if (at(6)) {
      sim.callPolice(c);
      sim.crashDutyReport(c, driver, officer);
    }
    if (at(8.4)) sim.talk(officer, 'duty.hero', 1, 2.2);
    if (at(10.6)) sim.talk(sim.hero, 'crash.dutyThanks', 1, 2.2);
    if (d.k >= TALK_FOR) step(d, 'wait');
  } else if (d.step === 'wait' && officer) {
    if (at(1.6)) sim.talk(sim.hero, 'crash.dutyThanks', 0.5, 2.2);
    if (every(d.k, dt, 7, 7)) {
      if (sim.rand() < 0.5 && driver) sim.talk(driver, 'crash.dutyBeg', 1, 2.2);
      else sim.talk(officer, 'duty.wait', 1, 2.2);
    }
    if (parked(truck)) {
      sim.talk(officer, 'duty.load', 1, 2.2);
      step(d, 'load');
    } else if (!truck || d.k > WAIT_LIMIT) endEarly(sim, c, officer);
  } else if (d.step === 'load' && officer) {
    if (!truck) endEarly(sim, c, officer);
    else load(sim, c, d, officer, truck, dt);
  } else if (d.step === 'haul') {
    if (truck) sim.rideBed({ boarded: d.boarded, t: d.k }, truck);
    if (truckAway(sim, c.truck) || d.k > HAUL_LIMIT) {
      for (const id of d.boarded) {
        const p = sim.personById(id);
        if (p) p.state = 'gone';
      }
      const v = sim.vehicleById(c.bike);
      if (v) v.state = 'gone';
      return false;
    }
  }
  return true;
}

/**
 * The enlisted officer vanished. Before his report the case is the
 * player's again; after it the repair is paid and the claim filed, so the
 * crash only winds down: the card would pay the repair twice.
 */
export function lostOfficer(sim: Sim, c: Crash): void {
  const d = c.duty;
  if (!d) return;
  for (const id of d.kin) {
    const p = sim.personLive(id);
    if (p) sim.releaseKin(p, undefined);
  }
  c.duty = undefined;
  c.t = 0;
  if (!c.noted) {
    c.phase = 'hero';
    return;
  }
  const truck = truckOf(sim, c.truck);
  if (truck) sim.sendPoliceHome(truck);
  c.phase = 'leave';
}

