// The ticket snatch: a thief in a cap asks for a ticket, grabs a bundle
// from the player's hands and runs. The player lets him go, chases and
// trips, loses him, or catches him, and then he pays for what he took.

import { goodsCatalog } from '../../../content';
import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { castVisitor, face, nextBeat, openForVisits, passes, pose, randomSide } from '../../business/leases';
import type { TicketGrab } from '../intro';
import { openingTexts as T } from './texts';
import { streetHeld } from '../visits/streetHeld';

declare module '../../Sim' {
  interface Sim {
    /** The thief comes for the player's tickets now. */
    beginTicketGrab(): void;
    /** The tickets are gone: written off, and the thief leaves by exitX. */
    grabLost(thief: Person | undefined, goodsId: string, grab: TicketGrab, exitX: number): void;
  }
}

const CAST = 'grab';
const FIRST_DAY = 3;
const HOURS = { from: 8.5, to: 19 };
const MIN_CARRIED = 3;
const EVERY_HOURS = 5;
const THIEF_SHIRTS = [0x3c3a38, 0x5a4a3e, 0x2f3b4c, 0x6b5a48];
const THIEF_DARK = 0x2e2a28;
const BESIDE = 70;
const BESIDE_DY = 4;
const WAIT_LIMIT = 18;
const GRAB_AT = 1.4;
const TAKE = { base: 5, spread: 11 };
const CROWD = { reach: 500, most: 2, chance: 0.8 };
const OUTCOME = { nochase: 0.3, caught: 0.45, fall: 0.35 };
const RUN = { fast: 1.9, slow: 1.35 };
const CHASE = { caught: 1.9, other: 1.45, behind: 40, say: 0.5 };
const NOCHASE = { say: 1.2, lost: 4.5 };
const FALL = { trip: 1.6, lost: 3.4 };
const CATCH = { reach: 70, limit: 3.2, ahead: 60 };
const ESCAPE = { giveUp: 3.4, lost: 3.2 };
const CAUGHT = { cowerUntil: 7.5, caught: 0.3, argue: 3.6, pay: 7.4, forgive: 10.8, off: 13.5 };
const HOME_LIMIT = 12;
const LOOK_RISE = 150;
const MONEY_RISE = 200;

function ticketId(): string {
  return goodsCatalog.list()[0].id;
}

function carried(sim: Sim): number {
  return sim.hero.carried.get(ticketId()) ?? 0;
}

function mayStart(sim: Sim): boolean {
  if (sim.grabDay === sim.day || sim.day < FIRST_DAY || sim.hour < HOURS.from || sim.hour >= HOURS.to) return false;
  if (!openForVisits(sim) || carried(sim) < MIN_CARRIED || typeof sim.hero.stumble === 'number') return false;
  return !(streetHeld(sim) || sim.cutscene || sim.angelLive() || sim.dealVisit || sim.offerVisit || sim.liquidation);
}

function exitOf(sim: Sim, grab: TicketGrab, x: number): number {
  return sim.offscreenX(grab.away, x);
}

/** The snatch is over; a thief still on the street goes on his way. */
function end(sim: Sim, grab: TicketGrab, thief: Person | undefined): void {
  if (thief && thief.state !== 'gone' && thief.cast === CAST) {
    thief.cast = undefined;
    pose(thief, null);
    sim.leaveStreet(thief, grab.away);
  }
  sim.ticketGrab = null;
}

function approach(sim: Sim, grab: TicketGrab, thief: Person, dt: number): void {
  const hero = sim.hero;
  const side = thief.x >= hero.x ? 1 : -1;
  const there = sim.npcWalk(thief, hero.x + side * BESIDE, hero.y + BESIDE_DY, dt);
  if (!there && grab.st <= WAIT_LIMIT) return;
  if (grab.st > WAIT_LIMIT || carried(sim) < MIN_CARRIED || typeof hero.stumble === 'number') {
    end(sim, grab, thief);
    return;
  }
  face(thief, hero.x);
  sim.talk(thief, 'grab.ask', 1, 1.6);
  grab.away = side;
  nextBeat(grab, 1);
}

function snatch(sim: Sim, grab: TicketGrab, thief: Person, dt: number): void {
  if (!passes(grab.st, dt, GRAB_AT)) return;
  const hero = sim.hero;
  const id = ticketId();
  const q = Math.max(1, Math.min(carried(sim), TAKE.base + Math.floor(TAKE.spread * sim.rand())));
  hero.carried.set(id, Math.max(0, carried(sim) - q));
  grab.qty = q;
  thief.holding = 'bundle';
  thief.dir = grab.away;
  pose(thief, { mood: 'laugh' });
  sim.talk(hero, 'grab.hero.shout', 1, 2);
  let told = 0;
  for (const p of sim.people) {
    if (told >= CROWD.most) break;
    if (p === thief || p.kind === 'animal' || p.say || p.state === 'gone' || Math.abs(p.x - hero.x) > CROWD.reach) continue;
    told++;
    sim.talk(p, 'grab.crowd', CROWD.chance, 2);
  }
  const r = sim.rand();
  const s = sim.rand();
  const u = sim.rand();
  grab.outcome = r < OUTCOME.nochase ? 'nochase' : s < OUTCOME.caught ? 'caught' : u < OUTCOME.fall ? 'fall' : 'escape';
  nextBeat(grab, 2);
}

function chase(sim: Sim, grab: TicketGrab, thief: Person, dt: number): void {
  const hero = sim.hero;
  const st = grab.st;
  const exitX = exitOf(sim, grab, thief.x);
  const caught = grab.outcome === 'caught';
  if (grab.outcome === 'nochase') {
    sim.npcWalk(thief, exitX, thief.y, dt * RUN.fast);
    face(hero, thief.x);
    if (passes(st, dt, NOCHASE.say)) sim.talk(hero, 'grab.hero.nochase', 1, 3);
    if (st >= NOCHASE.lost) sim.grabLost(thief, ticketId(), grab, exitX);
    return;
  }
  const running = !(grab.outcome === 'escape' && grab.gaveUp);
  if (running) sim.npcWalk(thief, exitX, thief.y, dt * (caught ? RUN.slow : RUN.fast));
  const chasing = !grab.gaveUp && !grab.tripped;
  if (chasing) sim.moveHero(thief.x - grab.away * CHASE.behind, hero.y, dt * (caught ? CHASE.caught : CHASE.other));
  if (passes(st, dt, CHASE.say)) sim.talk(hero, 'grab.hero.chase', 1, 1.8);
  if (grab.outcome === 'fall') {
    if (!grab.tripped && st >= FALL.trip) {
      grab.tripped = true;
      sim.startStumble(hero, 'tickets');
    }
    if (grab.tripped && !grab.saidFell && typeof hero.stumble !== 'number') {
      grab.saidFell = true;
      grab.st = 0;
      sim.talk(hero, 'grab.hero.fell', 1, 3);
    }
    if (grab.saidFell && grab.st >= FALL.lost) sim.grabLost(thief, ticketId(), grab, exitX);
    return;
  }
  if (caught) {
    if (Math.abs(thief.x - hero.x) <= CATCH.reach || st >= CATCH.limit) {
      thief.x = hero.x + grab.away * CATCH.ahead;
      thief.y = hero.y;
      face(thief, hero.x);
      nextBeat(grab, 3);
    }
    return;
  }
  if (!grab.gaveUp && st >= ESCAPE.giveUp) {
    grab.gaveUp = true;
    grab.st = 0;
    hero.pose = 'idle';
    sim.talk(hero, 'grab.hero.lost', 1, 3);
  }
  if (grab.gaveUp) {
    sim.npcWalk(thief, exitX, thief.y, dt * RUN.fast);
    if (grab.st >= ESCAPE.lost) sim.grabLost(thief, ticketId(), grab, exitX);
  }
}

/** The caught thief pays for the tickets he took, at their selling price, booked as their sale. */
function payBack(sim: Sim, grab: TicketGrab): void {
  const goods = goodsCatalog.get(ticketId());
  const amount = grab.qty * goods.sellPrice;
  sim.receive('veso.sell', T.clawedBack(grab.qty), amount, { qty: grab.qty, by: sim.playerName || T.heroFallback });
  sim.books.vatBase = (sim.books.vatBase ?? 0) + amount;
  const hero = sim.hero;
  sim.emit('money', 'earned', -1, { amount, tip: 0, label: T.clawedBackLabel, x: hero.x, y: hero.y - MONEY_RISE, slotIndex: -1 });
}

function caught(sim: Sim, grab: TicketGrab, thief: Person, dt: number): void {
  const hero = sim.hero;
  const st = grab.st;
  sim.holdStage((thief.x + hero.x) / 2, (thief.y + hero.y) / 2, [thief.id], dt);
  face(hero, thief.x);
  const look = { x: hero.x, y: hero.y - LOOK_RISE };
  pose(thief, st < CAUGHT.cowerUntil ? { pose: 'cower', mood: 'sad' } : { mood: 'calm', look });
  if (passes(st, dt, CAUGHT.caught)) sim.talk(thief, 'grab.thief.caught', 1, 3);
  if (passes(st, dt, CAUGHT.argue)) sim.talk(hero, 'grab.hero.argue', 1, 3.4);
  if (passes(st, dt, CAUGHT.pay)) {
    sim.talk(thief, 'grab.thief.pay', 1, 3);
    thief.holding = null;
    payBack(sim, grab);
  }
  if (passes(st, dt, CAUGHT.forgive)) sim.talk(hero, 'grab.hero.forgive', 1, 2.6);
  if (st < CAUGHT.off) return;
  sim.dropStage();
  pose(thief, null);
  thief.exitX = exitOf(sim, grab, thief.x);
  nextBeat(grab, 5);
}

function home(sim: Sim, grab: TicketGrab, thief: Person | undefined, dt: number): void {
  if (thief && thief.state !== 'gone' && sim.npcWalk(thief, thief.exitX, thief.y, dt)) thief.state = 'gone';
  const spot = sim.homeSpot();
  if (sim.moveHero(spot.x, spot.y, dt) || grab.st > HOME_LIMIT) end(sim, grab, thief);
}

simMethods({
  updateTicketGrab(dt: number): void {
    const grab = this.ticketGrab;
    if (!grab) {
      if (mayStart(this) && this.rand() < dt / (EVERY_HOURS * this.secondsPerHour)) this.beginTicketGrab();
      return;
    }
    grab.st += dt;
    const thief = this.personById(grab.pid);
    const present = thief !== undefined && thief.state !== 'gone';
    if (grab.sub === 5) {
      home(this, grab, thief, dt);
      return;
    }
    if (!present) {
      if (grab.sub === 3) this.dropStage();
      end(this, grab, undefined);
      return;
    }
    if (grab.sub === 0) approach(this, grab, thief, dt);
    else if (grab.sub === 1) snatch(this, grab, thief, dt);
    else if (grab.sub === 2) chase(this, grab, thief, dt);
    else caught(this, grab, thief, dt);
  },

  beginTicketGrab(): void {
    const side = randomSide(this);
    const shirt = THIEF_SHIRTS[Math.floor(this.rand() * THIEF_SHIRTS.length)];
    const top = this.rand() < 0.5 ? 'tee' : 'shirt';
    const thief = castVisitor(this, side, { look: { shirt, pants: THIEF_DARK, head: 'cap', accent: THIEF_DARK, top }, name: '', cast: CAST });
    this.grabDay = this.day;
    this.ticketGrab = { pid: thief.id, sub: 0, st: 0, qty: 0, away: side, gaveUp: false, tripped: false, saidFell: false };
  },

  grabLost(thief: Person | undefined, goodsId: string, grab: TicketGrab, exitX: number): void {
    const goods = goodsCatalog.get(goodsId);
    const q = grab.qty;
    this.adjust('811', '156', 'veso.theft', T.stolen(q), q * this.levelOf(goods).buyPrice);
    this.goodsStats(goodsId).lost += q;
    this.emit('game', 'secretDone', -1, { story: 'grab', text: T.stolenNote(q) });
    if (thief) thief.exitX = exitX;
    nextBeat(grab, 5);
  },
});
