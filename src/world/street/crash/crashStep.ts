// The crash after the impact: the hero runs over, the crash card, the
// driver paying or the police taking the claim, and everyone leaving.

import { policeLook } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person, Vehicle } from '../../records';
import type { Crash } from '../scenes';
import { livePeople } from '../sceneKit';
import { cueAt } from '../react/cues';
import { officerOut, parked, truckOf } from '../policeKit/truck';
import { kidKey } from '../policeKit/companions';
import { endFleeing } from '../scare';
import { CRASH_TEXTS, recordClaim } from './settlement';
import { startCrash, swerve } from './crashStart';
import { crashDuty, crashDutyStart, dutyOfficer } from './crashDuty';
import { nextPhase } from '../../core/nextPhase';

declare module '../../Sim' {
  interface Sim {
    /** Closes the crash: its people freed or sent away, its vehicle gone when it still lies there. */
    endCrash(): void;
  }
}

const AGE_LIMIT = 150;
const IMPACT_FOR = 2.6;
const DUTY_CHECK_AT = 0.8;
const DUTY_CHECK_EVERY = 0.5;
const HERO_PACE = 1.3;
const HERO_LEFT = 80;
const HERO_WAIT = 10;
const DEAL_AFTER = 9;
const DEAL_LIMIT = 12;
const PAY_FOR = 5;
const STAFF_CURSE_REACH = 600;
const OFFICER_BEHIND = 60;
const COP_PACE = 1.6;
const POLICE_LIMIT = 35;
const RECORDED_LIMIT = 25;
const LIE_FOR = 7;
const ROLL_BACK = 3;
const ROLL_SPEED = 60;
const RIDE_OFF = 80;
const WALK_BACK_AFTER = 0.8;
const REMOUNT_LIMIT = 8;
const EARNED_LABEL = 'Bồi thường';

function heroWalks(sim: Sim, c: Crash, dt: number): void {
  if (c.arrive !== undefined) return;
  if (sim.moveHero(c.x - HERO_LEFT, c.y, dt * HERO_PACE) || c.t > HERO_WAIT) {
    c.arrive = c.t;
    sim.talk(sim.hero, 'crash.heroAsk', 1, 2.4);
  }
}

function victimsLie(sim: Sim, c: Crash, driver: Person | undefined): void {
  livePeople(sim, c.victims).forEach((p, k) => {
    const fall = c.falls[k] === 'lie' && c.age > LIE_FOR ? 'groundSit' : c.falls[k];
    const toHero = k === 0 && c.phase === 'hero' && c.arrive !== undefined;
    const look = toHero ? { x: sim.hero.x, y: sim.hero.y - 110 } : driver ? { x: driver.x, y: driver.y - 110 } : undefined;
    p.scene = { pose: fall, mood: 'hurt', look };
  });
}

function kinStays(sim: Sim, c: Crash, driver: Person | undefined, dt: number): void {
  if (!driver || c.phase === 'swerve' || c.phase === 'leave' || c.duty?.step === 'load' || c.duty?.step === 'haul') return;
  livePeople(sim, c.kin).forEach((p, k) => {
    if (p.mounted) return;
    if (c.phase === 'impact' && c.t < 2.6) p.scene = { pose: 'groundSit', mood: 'hurt' };
    else sim.kinNear(p, driver, -1, k, dt);
    if (c.phase === 'impact' && cueAt(c.t, dt)(2)) {
      sim.talk(p, p.body === 'kid' ? kidKey(sim, 'arrest.kidCry', driver) : 'crash.kinAsk', 1, 2.4);
    }
  });
}

function impactStep(sim: Sim, c: Crash, driver: Person | undefined, dt: number): void {
  const at = cueAt(c.t, dt);
  livePeople(sim, c.victims).forEach((p, k) => {
    if (at(0.9 + 0.6 * k)) sim.talk(p, 'crash.hurt', 1, 2);
    if (at(3.4 + 0.7 * k)) sim.talk(p, 'crash.cry', 1, 2);
  });
  if (driver) {
    if (at(1.5)) sim.talk(driver, 'crash.ouch', 1, 2);
    driver.scene = { pose: c.t < 1.4 ? 'lie' : c.t < 2.3 ? 'groundSit' : 'stand', mood: 'hurt' };
  }
  if (at(DUTY_CHECK_AT) && crashDutyStart(sim, c)) return;
  if (c.t >= IMPACT_FOR) {
    sim.hero.brk = null;
    sim.hero.snack = null;
    sim.talk(sim.hero, 'crash.heroRun', 1, 2.2);
    nextPhase(c, 'hero');
  }
}

function heroStep(sim: Sim, c: Crash, driver: Person | undefined, dt: number): void {
  const arrivedBefore = c.arrive;
  if (Math.floor(c.t / DUTY_CHECK_EVERY) !== Math.floor((c.t - dt) / DUTY_CHECK_EVERY) && crashDutyStart(sim, c)) {
    if (arrivedBefore !== undefined && c.duty) c.duty.heroThere = true;
    return;
  }
  heroWalks(sim, c, dt);
  if (c.arrive === undefined) return;
  const since = c.t - c.arrive;
  const at = cueAt(since, dt);
  const victim = livePeople(sim, c.victims)[0];
  if (at(2.2) && victim) sim.talk(victim, 'crash.victimCurse', 1, 2.4);
  if (at(2.8)) {
    const staff = sim.workers.find((w) => w.shift === 'working' && Math.abs(w.x - c.x) <= STAFF_CURSE_REACH);
    if (staff) sim.talk(staff, 'crash.staffCurse', 1, 2.4);
    else if (!victim) sim.talk(sim.hero, 'crash.heroCurse', 1, 2.4);
  }
  if (at(4.6) && driver) sim.talk(driver, 'crash.sorry', 1, 2.4);
  if (at(7)) sim.talk(sim.hero, 'crash.heroDeal', 1, 2.4);
  if (since >= DEAL_AFTER) nextPhase(c, 'deal');
}

function payStep(sim: Sim, c: Crash, driver: Person | undefined, dt: number): void {
  const at = cueAt(c.t, dt);
  if (driver) driver.scene = { pose: c.t >= 0.8 && c.t < 2.4 ? 'give' : 'stand', mood: 'sad' };
  if (at(1.6) && (c.amount ?? 0) > 0) {
    const amount = c.amount ?? 0;
    sim.receive('crash', CRASH_TEXTS.paid, amount);
    sim.emit('money', 'earned', c.slot, { amount, tip: 0, label: EARNED_LABEL, slot: c.slot });
    const victim = livePeople(sim, c.victims)[0];
    if (victim) sim.talk(victim, 'crash.medsThanks', 0.8, 2.2);
  }
  if (at(2.6)) sim.talk(sim.hero, c.choice === 'meds' ? 'crash.heroForgive' : 'crash.heroOk', 1, 2.4);
  if (c.t >= PAY_FOR) nextPhase(c, 'leave');
}

function policeStep(sim: Sim, c: Crash, driver: Person | undefined, dt: number): void {
  if (driver) {
    driver.scene = { pose: 'stand', mood: c.resisted ? 'angry' : 'sad' };
    if (c.resisted && c.arrive !== -1 && cueAt(c.t, dt)(2.4)) sim.talk(driver, 'crash.resist2', 1, 2.4);
  }
  const truck = truckOf(sim, c.truck);
  let cop = livePeople(sim, c.cops)[0];
  if (!cop && parked(truck) && !c.noted) {
    cop = officerOut(sim, truck, -truck.dir * OFFICER_BEHIND, 'crash', 'Công an', policeLook);
    c.cops.push(cop.id);
  }
  if (cop && !c.noted && driver) {
    if (c.arrive !== -1) {
      if (sim.walkTo(cop, driver.x + 64, driver.y, dt, COP_PACE)) {
        c.arrive = -1;
        c.t = 0;
        sim.talk(cop, 'crash.copAsk', 1, 2.4);
      }
    } else {
      const at = cueAt(c.t, dt);
      if (at(2.6)) sim.talk(driver, c.resisted ? 'crash.resist3' : 'crash.sorry', 1, 2.4);
      if (at(5)) sim.talk(cop, 'crash.copNote', 1, 3);
      if (c.t >= 7.5) {
        c.noted = true;
        recordClaim(sim, c, driver, false);
        sim.emit('game', 'crashReported', 0, { x: cop.x, y: cop.y });
        c.t = 0;
      }
    }
    return;
  }
  if (!c.noted) {
    if (c.t > POLICE_LIMIT) {
      c.noted = true;
      recordClaim(sim, c, driver, false);
      nextPhase(c, 'leave');
    }
    return;
  }
  if (cop && truck && !sim.walkTo(cop, truck.x, sim.config.parkY - 50, dt)) {
    if (c.t <= RECORDED_LIMIT) return;
  }
  if (cop) cop.state = 'gone';
  if (truck) sim.sendPoliceHome(truck);
  nextPhase(c, 'leave');
}

function leaveStep(sim: Sim, c: Crash, driver: Person | undefined, v: Vehicle | undefined, dt: number): void {
  if (c.t <= dt) {
    c.st = 0;
    for (const p of livePeople(sim, c.victims)) {
      sim.talk(p, 'crash.limp', 0.8, 2);
      sim.releaseCast(p);
    }
    c.victims = [];
    endFleeing(sim, 1, 3);
  }
  if (!driver || !v) return;
  const cfg = sim.config;
  if (!driver.mounted) {
    const spot = { x: v.x - 30, y: cfg.parkY - 50 };
    if (c.t < WALK_BACK_AFTER) return;
    driver.scene = { pose: 'walk', mood: 'sad' };
    const arrived = sim.walkTo(driver, spot.x, spot.y, dt);
    livePeople(sim, c.kin).forEach((p, k) => sim.kinNear(p, driver, -1, k, dt));
    if (!arrived && c.t < REMOUNT_LIMIT) return;
    driver.mounted = true;
    driver.scene = undefined;
    v.fallen = false;
    v.tilt = 0;
    sim.talk(driver, 'crash.bye', 0.7, 2);
    for (const p of livePeople(sim, c.kin)) {
      p.mounted = true;
      p.scene = undefined;
    }
    c.st = 0;
  }
  c.st += dt;
  const e = Math.min(1, c.st / ROLL_BACK);
  v.y += (cfg.laneNearY - v.y) * Math.min(1, e * e * (3 - 2 * e));
  v.x += ROLL_SPEED * dt;
  if (c.st < ROLL_BACK) return;
  v.crash = undefined;
  v.speed = RIDE_OFF;
  driver.cast = undefined;
  sim.releaseVehicle(driver);
  for (const p of livePeople(sim, c.kin)) {
    if (p.mounted) {
      p.cast = undefined;
      p.state = 'riding';
    } else sim.releaseKin(p, undefined);
  }
  c.kin = [];
  sim.crash = null;
}

simMethods({
  startCrash(withPillion?: boolean): void {
    startCrash(this, withPillion);
  },

  updateCrash(dt: number): void {
    const c = this.crash;
    if (!c) return;
    c.t += dt;
    const driver = this.personLive(c.driver);
    const v = this.vehicleById(c.bike);
    const vehicleGone = !v || v.state === 'gone';
    if (!driver || (vehicleGone && !c.duty?.bikeOn)) {
      this.endCrash();
      return;
    }
    if (c.phase !== 'deal' && c.duty?.step !== 'haul') c.age += dt;
    if (c.age > AGE_LIMIT) {
      this.endCrash();
      return;
    }
    if (c.phase === 'swerve') {
      if (!swerve(this, c, dt)) this.endCrash();
      return;
    }
    victimsLie(this, c, driver);
    kinStays(this, c, driver, dt);
    if (c.phase === 'impact') impactStep(this, c, driver, dt);
    else if (c.phase === 'hero') heroStep(this, c, driver, dt);
    else if (c.phase === 'deal') {
      if (c.t > DEAL_LIMIT) this.resolveCrash('police');
    } else if (c.phase === 'pay') payStep(this, c, driver, dt);
    else if (c.phase === 'police') policeStep(this, c, driver, dt);
    else if (c.phase === 'duty') {
      if (!crashDuty(this, c, dt)) {
        this.crash = null;
        return;
      }
    } else if (c.phase === 'leave') leaveStep(this, c, driver, v, dt);
  },

  endCrash(): void {
    const c = this.crash;
    if (!c) return;
    const officer = dutyOfficer(this, c);
    if (c.duty) {
      for (const id of c.duty.boarded) {
        const p = this.personById(id);
        if (p) p.state = 'gone';
      }
      if (officer && !c.duty.boarded.includes(officer.id)) this.releaseOfficer(officer, c.duty.prev);
      for (const id of c.duty.kin) {
        const p = this.personLive(id);
        if (p && !c.duty.boarded.includes(id)) this.releaseKin(p, officer);
      }
    }
    const truck = truckOf(this, c.truck);
    if (truck && truck.id !== this.policeOut && truck.state === 'parked') this.sendPoliceHome(truck);
    const v = this.vehicleById(c.bike);
    const vehicleLives = v !== undefined && v.state !== 'gone' && !v.crash;
    for (const p of livePeople(this, c.kin)) {
      if (c.duty?.boarded.includes(p.id)) continue;
      if (p.mounted && vehicleLives) {
        p.cast = undefined;
        p.state = 'riding';
      } else if (p.mounted) p.state = 'gone';
      else this.releaseKin(p, undefined);
    }
    const boarded = new Set(c.duty?.boarded ?? []);
    for (const p of livePeople(this, [c.driver, ...c.victims, ...c.cops])) {
      if (boarded.has(p.id)) continue;
      if (p.mounted && v && v.crash) {
        p.state = 'gone';
        continue;
      }
      this.releaseCast(p);
      p.dir = p.x >= c.x ? 1 : -1;
      p.exitX = this.offscreenX(p.dir, p.x);
    }
    if (v && v.crash) v.state = 'gone';
    endFleeing(this, 0, 1.5);
    this.crash = null;
  },
});
