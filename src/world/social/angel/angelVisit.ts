// The investor's visit: he drives up in his car (or walks over from the
// bank), picks a quiet spot on the pavement, greets the player and offers a
// package; accepted, he signs, shakes hands and pays it in, then leaves.
// While he talks he holds the stage.

import { investorId } from '../../../content';
import { busStopX, hypot } from '../../../shared';
import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person, Vehicle } from '../../records';
import { castPerson, face, openForVisits, passes } from '../../business/leases';
import { driveToKerb } from '../../business/driveToKerb';
import type { AngelVisit } from '../investor';
import { ANGEL_DRIVER_LOOK, ANGEL_LOOK, ANGEL_PATIENCE, investorContext, investorFullName } from './investorData';
import { nextPhase } from '../../core/nextPhase';
import { streetHeld } from '../visits/streetHeld';
import { heroToMeeting } from '../visits/heroToMeeting';

declare module '../../Sim' {
  interface Sim {
    /** Starts an investor's visit now; false when one runs or no link is left. */
    startAngelVisit(ctx?: string, sub?: string): boolean;
    /** Puts the investor on the street there, briefcase in hand. */
    spawnAngel(x: number, y: number, dir: -1 | 1): Person;
    /** The investor's car drives off with its driver. */
    angelCarLeave(): void;
    /** The day closes: a visit still running ends, its investor gone with the street. */
    angelDayEnd(): void;
  }
}

const CAST = 'angel';
const CAR_KIND = 'xesang';
const CAR_MODEL = 'car';
const CAR_COLOUR = 0x2b2f36;
const PARK = { tries: 70, ahead: 260, raster: 40, leftClear: 60, rightClear: 300, busClear: 520, gap: 40, from: 1200 };
const BANK_DOOR_DX = 3632;
const BANK_DOOR_DY = -4;
const ARRIVE_LIMIT = 60;
const COMING_LIMIT = 150;
const CALL_REACH = 520;
const BESIDE = 95;
const WALK_PACE = 1.35;
const CALL_PACE = 1.2;
const CALL_LIMIT = 25;
const HERO_NEAR = 8;
const MEET_DY = 10;
const CAR_OFFSETS = [0, 250, -250, 450];
const CAR_MEET_DX = 150;
const FOOT_OFFSETS = [0, 260, -260, 480, -480];
const STAGE_DX = 47;
const CLEAR = { call: 160, other: 450 };
const LEAVING_HOLDS = 1.4;
const LEAVE_AFTER = 1.2;
const GONE_AFTER = 400;
const PENDING_WAIT = 1.5;
const TRANSFER_RISE = 240;
const MONEY_RISE = 200;
const SIGN_RISE = 150;
const HANDED: ReadonlySet<string> = new Set(['away', 'handshake', 'give']);
const TALK = { greet: 0.1, gawk: 1.2, hero: 2.5, case: 3.9, pitch: 4.2, offer: 5.8 };
const AWAY = { back: 0.6, sign: 2.2, end: 3.8, signFrom: 1.8, signTo: 3.2 };
const HANDSHAKE = { deal: 0.5, end: 1.9 };
const GIVE = { pay: 0.8, gawk: 1.9, end: 2.4 };

function sideOf(a: number, b: number): -1 | 1 {
  return a >= b ? 1 : -1;
}

/** The kerb place for the car: 40 px steps around 260 px ahead of the player, clear of the corner, the bus stop and parked cars. */
function carPlace(sim: Sim, length: number): number | null {
  const cfg = sim.config;
  const lowest = cfg.stopLineLeft + PARK.leftClear + length / 2;
  const highest = sim.reachX - PARK.rightClear;
  const bus = busStopX(cfg);
  for (let e = 0; e < PARK.tries; e++) {
    const sign = e % 2 === 1 ? -1 : 1;
    const x = Math.ceil((sim.hero.x + PARK.ahead + sign * Math.ceil(e / 2) * PARK.raster) / PARK.raster) * PARK.raster;
    if (x < lowest || x > highest || Math.abs(x - bus) < PARK.busClear + length / 2) continue;
    const taken = sim.vehicles.some(
      (v) => v.state !== 'gone' && (v.state === 'parked' || v.targetX !== null) && Math.abs((v.targetX ?? v.x) - x) < (v.length + length) / 2 + PARK.gap,
    );
    if (!taken) return x;
  }
  return null;
}

function bankDoor(sim: Sim): { x: number; y: number } {
  return { x: sim.config.crossWidth + BANK_DOOR_DX, y: sim.config.facadeY + BANK_DOOR_DY };
}

function liveCar(sim: Sim, visit: AngelVisit): Vehicle | undefined {
  const car = sim.vehicleById(visit.car ?? null);
  return car && car.state !== 'gone' ? car : undefined;
}

function gawk(sim: Sim, key: string): void {
  const by = sim.people.find((p) => p.react?.kind === 'yield' && p.state !== 'gone' && !p.say);
  if (by) sim.talk(by, key, 1, 2.2);
}

/** The visit is over: the card drops, the car leaves, the stage is let go. */
function endVisit(sim: Sim): void {
  sim.angelOffer = false;
  sim.angelCardUp = false;
  sim.angelCarLeave();
  sim.angelVisit = null;
  sim.dropStage();
}

function startAllowed(sim: Sim): boolean {
  if (!openForVisits(sim) || sim.angel.at < 0 || sim.hour < sim.angel.at) return false;
  return !(streetHeld(sim) || sim.offerVisit || sim.tuVisit);
}

function arrive(sim: Sim, visit: AngelVisit): void {
  const car = liveCar(sim, visit);
  if (!car || visit.t > ARRIVE_LIMIT) {
    endVisit(sim);
    return;
  }
  if (car.state !== 'parked') return;
  const door = sim.mountSpot(car);
  sim.spawnAngel(door.x, door.y, sideOf(sim.hero.x, door.x));
  const driver = sim.personById(visit.driver ?? null);
  if (driver) sim.talk(driver, 'angel.driver', 1, 2.4);
  nextPhase(visit, 'coming');
}

function coming(sim: Sim, visit: AngelVisit, p: Person, dt: number): void {
  const hero = sim.hero;
  const car = liveCar(sim, visit);
  if (visit.car !== undefined && car) {
    const s = hero.x < car.x ? -1 : 1;
    visit.meetX = sim.quietSpot(car.x + CAR_MEET_DX * s, ...CAR_OFFSETS.map((o) => o * s));
  } else {
    const s = sideOf(p.x, hero.x);
    sim.walkTo(p, hero.x + s * BESIDE, sim.config.walkY, dt, WALK_PACE);
    if (Math.abs(p.x - hero.x) > CALL_REACH) {
      if ((visit.age ?? 0) > COMING_LIMIT) nextPhase(visit, 'leaving');
      return;
    }
    visit.meetX = sim.quietSpot(hero.x, ...FOOT_OFFSETS);
  }
  visit.meetY = sim.config.walkY + MEET_DY;
  sim.talk(p, sim.angelLine('call'), 1, 2.6);
  nextPhase(visit, 'call');
}

function call(sim: Sim, visit: AngelVisit, p: Person, dt: number): void {
  const s = sideOf(p.x, visit.meetX);
  const there = sim.walkTo(p, visit.meetX + s * BESIDE, visit.meetY, dt, CALL_PACE);
  const heroThere = hypot(sim.hero.x - visit.meetX, sim.hero.y - visit.meetY) <= HERO_NEAR;
  if ((there && heroThere) || visit.t > CALL_LIMIT) nextPhase(visit, 'talk');
}

function talk(sim: Sim, visit: AngelVisit, p: Person, dt: number): void {
  const t = visit.t;
  face(p, sim.hero.x);
  if (passes(t, dt, TALK.greet)) sim.talk(p, sim.angelLine('greet'), 1, 2.6);
  if (passes(t, dt, TALK.gawk)) gawk(sim, visit.car !== undefined ? 'angel.gawkCar' : 'angel.gawk');
  if (passes(t, dt, TALK.hero)) sim.talk(sim.hero, sim.angelLine('hero'), 1, 2.4);
  if (passes(t, dt, TALK.case)) p.holding = null;
  if (passes(t, dt, TALK.pitch)) sim.talk(p, sim.angelLine('pitch'), 1, 2.8);
  if (t >= TALK.offer) {
    nextPhase(visit, 'offer');
    sim.angelOffer = true;
  }
}

function offer(sim: Sim, visit: AngelVisit): void {
  if (sim.angelCardUp) visit.t = Math.min(visit.t, 1);
  else if (visit.t > ANGEL_PATIENCE) sim.skipAngel('angel.busy');
}

function away(sim: Sim, visit: AngelVisit, p: Person, dt: number): void {
  const t = visit.t;
  const hero = sim.hero;
  if (passes(t, dt, AWAY.back)) sim.talk(p, 'angel.back', 1, 2.4);
  if (passes(t, dt, AWAY.sign)) {
    sim.talk(hero, 'hero.angelSign', 1, 2.4);
    sim.emit('game', 'angelSign', investorId, { x: (p.x + hero.x) / 2, y: hero.y - SIGN_RISE });
  }
  if (t >= AWAY.end) nextPhase(visit, 'handshake');
}

function give(sim: Sim, visit: AngelVisit, p: Person, dt: number): void {
  if (passes(visit.t, dt, GIVE.pay)) {
    sim.payAngelPending(p.x, p.y - MONEY_RISE);
    sim.talk(p, 'angel.give', 1, 2.4);
  }
  if (passes(visit.t, dt, GIVE.gawk)) gawk(sim, 'angel.gawkDeal');
  if (visit.t >= GIVE.end) nextPhase(visit, 'leaving');
}

function leaving(sim: Sim, visit: AngelVisit, p: Person, dt: number): void {
  p.holding = 'briefcase';
  if ((visit.age ?? 0) > GONE_AFTER) {
    p.state = 'gone';
    return;
  }
  if (visit.t < LEAVE_AFTER) return;
  const car = liveCar(sim, visit);
  const door = car ? sim.mountSpot(car) : bankDoor(sim);
  if (sim.walkTo(p, door.x, door.y, dt, CALL_PACE)) p.state = 'gone';
}

function step(sim: Sim, visit: AngelVisit, p: Person, dt: number): void {
  switch (visit.phase) {
    case 'coming':
      coming(sim, visit, p, dt);
      return;
    case 'call':
      call(sim, visit, p, dt);
      return;
    case 'talk':
      talk(sim, visit, p, dt);
      return;
    case 'offer':
      offer(sim, visit);
      return;
    case 'away':
      away(sim, visit, p, dt);
      return;
    case 'handshake':
      if (passes(visit.t, dt, HANDSHAKE.deal)) sim.talk(sim.hero, 'hero.angelDeal', 1, 2.4);
      if (visit.t >= HANDSHAKE.end) nextPhase(visit, 'give');
      return;
    case 'give':
      give(sim, visit, p, dt);
      return;
    case 'leaving':
      leaving(sim, visit, p, dt);
      return;
    case 'arrive':
      return;
  }
}

/** The investor holds the stage from his call until a moment into his leaving. */
export function investorHoldsStage(visit: AngelVisit): boolean {
  if (visit.phase === 'arrive' || visit.phase === 'coming') return false;
  return !(visit.phase === 'leaving' && visit.t > LEAVING_HOLDS);
}

/** A package accepted but not being handed over is paid by transfer after a short wait. */
function stepPending(sim: Sim, dt: number): void {
  const angel = sim.angel;
  if (!angel.pending) return;
  const visit = sim.angelVisit;
  if (visit && HANDED.has(visit.phase)) {
    angel.pendT = 0;
    return;
  }
  angel.pendT += dt;
  if (angel.pendT >= PENDING_WAIT) sim.payAngelPending(sim.hero.x, sim.hero.y - TRANSFER_RISE, true);
}

simMethods({
  angelDayEnd(): void {
    const visit = this.angelVisit;
    if (!visit) return;
    const p = this.personById(visit.personId);
    if (p) p.state = 'gone';
    endVisit(this);
  },

  updateAngel(dt: number): void {
    const visit = this.angelVisit;
    if (visit) {
      visit.t += dt;
      visit.age = (visit.age ?? 0) + dt;
      if (visit.phase === 'arrive') arrive(this, visit);
      else {
        const p = this.personById(visit.personId);
        if (!p || p.state === 'gone') endVisit(this);
        else {
          step(this, visit, p, dt);
          if (investorHoldsStage(visit)) {
            const s = sideOf(p.x, visit.meetX);
            const radius = visit.phase === 'call' ? CLEAR.call : CLEAR.other;
            this.holdVisitStage('angelVisit', visit.meetX + s * STAGE_DX, visit.meetY, [p.id], dt, radius);
          }
        }
      }
    } else if (startAllowed(this)) {
      this.angel.at = -1;
      this.startAngelVisit();
    }
    stepPending(this, dt);
  },

  startAngelVisit(ctx?: string, sub?: string): boolean {
    if (this.angelVisit || !this.angelHasOffer()) return false;
    const why = ctx === undefined ? this.angelContext() : { ctx, sub };
    const visit: AngelVisit = {
      personId: -1,
      phase: 'coming',
      t: 0,
      age: 0,
      pkg: this.pickAngelPackage().id,
      ctx: why.ctx,
      sub: why.sub,
      url: this.pickAngelUrl() ?? '',
      meetX: this.hero.x,
      meetY: this.config.walkY + MEET_DY,
    };
    this.angelVisit = visit;
    const length = this.vehicleLength(CAR_KIND);
    const place = investorContext(why.ctx).arrive === 'car' ? carPlace(this, length) : null;
    if (place !== null) {
      const from = this.viewRight + PARK.from;
      const driver = this.newPerson('npc', null, { ...ANGEL_DRIVER_LOOK }, from, this.config.laneFarY, -1);
      driver.patience = 999;
      driver.patienceMax = 999;
      const car = driveToKerb(this, driver, { kind: CAR_KIND, from, at: place, model: CAR_MODEL, color: CAR_COLOUR });
      visit.car = car.id;
      visit.driver = driver.id;
      visit.phase = 'arrive';
      return true;
    }
    const door = bankDoor(this);
    this.spawnAngel(door.x, door.y, sideOf(this.hero.x, door.x));
    return true;
  },

  spawnAngel(x: number, y: number, dir: -1 | 1): Person {
    const p = castPerson(this, { look: { ...ANGEL_LOOK }, name: investorFullName, x, y, dir, cast: CAST, holding: 'briefcase' });
    if (this.angelVisit) this.angelVisit.personId = p.id;
    this.meetSpecial(investorId, 'talk', 2);
    this.emit('game', 'angel', p.id, { x, ctx: this.angelVisit?.ctx ?? 'default' });
    return p;
  },

  angelCarLeave(): void {
    const visit = this.angelVisit;
    const car = visit ? liveCar(this, visit) : undefined;
    if (!car) return;
    const driver = this.personById(car.riderId);
    if (driver) this.releaseVehicle(driver);
  },

  heroAngel(dt: number): void {
    const visit = this.angelVisit;
    if (!visit) return;
    heroToMeeting(this, visit, this.personById(visit.personId), dt);
    const signing = visit.phase === 'away' && visit.t >= AWAY.signFrom && visit.t < AWAY.signTo;
    this.hero.pose = signing ? 'work' : 'idle';
  },
});
