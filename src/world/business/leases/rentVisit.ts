// The landlord's rent visit: he comes to the hero about an unpaid rent (or
// compensation), is paid on the spot when cash allows, or hears the player's
// answer from the rent card: pay, ask for three or five more days, or nothing.

import { formatK } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { LeaseAnswer, LeaseDebt, LeaseVisit } from './index';
import { leaseTexts as T } from './texts';
import {
  castVisitor,
  endTalk,
  holdTalkStage,
  nextBeat,
  passes,
  popOver,
  pose,
  randomSide,
  speakText,
  talkSpot,
  visitHours,
  walkOff,
  walkUp,
} from './visitScene';

declare module '../../Sim' {
  interface Sim {
    /** The debt a rent visit is due for, or null. */
    leaseDueVisit(): LeaseDebt | null;
    updateLeaseVisit(dt: number): void;
    /** The rent card's answer; a refusal text, or null when taken (or nothing to answer). */
    answerLease(answer: LeaseAnswer): string | null;
  }
}

const CAST = 'lease';
const FROM_HOUR = 8;
const TO_HOUR = 18;
const CARD_WAIT = 30;
const MOST_ASKS = 2;
const ODDS = { ext3: 0.75, ext5: 0.5 } as const;
const TIER_ODDS = 0.07;
const ASK_PENALTY = 0.25;
const LATE_HURT = 2;

function debtOf(sim: Sim, visit: LeaseVisit): LeaseDebt | undefined {
  return sim.leases.debts.find((d) => d.place === visit.place && d.month === visit.month);
}

function extension(answer: LeaseAnswer | null): 3 | 5 | 0 {
  return answer === 'ext3' ? 3 : answer === 'ext5' ? 5 : 0;
}

function endVisit(sim: Sim): void {
  sim.leaseVisit = null;
  sim.leaseAsk = false;
  sim.dropStage();
}

function start(sim: Sim): void {
  if (!visitHours(sim, FROM_HOUR, TO_HOUR) || sim.sceneBusy() || sim.incident || sim.brawl) return;
  const debt = sim.leaseDueVisit();
  if (!debt) return;
  debt.seen = sim.day;
  const owner = sim.leaseOwner(debt.place);
  const side = randomSide(sim);
  const p = castVisitor(sim, side, { look: owner.look, name: owner.name, rid: owner.rid, cast: CAST });
  sim.leaseVisit = { place: debt.place, month: debt.month, pid: p.id, sub: 0, st: 0, answer: null, ok: false, side };
}

function ask(sim: Sim, visit: LeaseVisit, p: Person, debt: LeaseDebt | undefined, dt: number): void {
  const st = visit.st;
  if (debt && passes(st, dt, 0.2)) {
    const days = sim.day - debt.since;
    const text =
      debt.kind === 'gripe'
        ? T.askCompensation(formatK(debt.amount), days)
        : T.askRent(sim.leaseName(debt.place), debt.month, formatK(debt.amount), days);
    speakText(p, text, 3.6);
  }
  if (passes(st, dt, 3.9)) sim.say(T.heroKnows, 2.4);
  if (debt && passes(st, dt, 6.4)) {
    const left = sim.leaseLeft(debt);
    speakText(p, left <= 0 ? T.deadlineToday : left === 1 ? T.deadlineTomorrow : T.daysLeft(left), 3.6);
  }
  if (st <= 10.2) return;
  if (!debt) nextBeat(visit, 4);
  else if (sim.coins >= debt.amount) {
    visit.answer = 'pay';
    nextBeat(visit, 3);
  } else {
    sim.leaseAsk = true;
    nextBeat(visit, 2);
  }
}

function hearAnswer(sim: Sim, visit: LeaseVisit): void {
  if (visit.answer === null && visit.st < CARD_WAIT) return;
  sim.leaseAsk = false;
  visit.answer ??= 'none';
  const e = extension(visit.answer);
  const debt = debtOf(sim, visit);
  if (e > 0 && debt) {
    const rid = sim.leaseOwner(visit.place).rid;
    const tier = rid === null ? 1 : sim.soc.tier(rid);
    const odds = ODDS[visit.answer as 'ext3' | 'ext5'] + TIER_ODDS * tier - ASK_PENALTY * debt.asks;
    visit.ok = sim.rand() < odds;
    if (visit.ok) debt.ext += e;
    debt.asks += 1;
  }
  nextBeat(visit, 3);
}

function pays(sim: Sim, visit: LeaseVisit, p: Person, debt: LeaseDebt | undefined, dt: number): void {
  const st = visit.st;
  if (passes(st, dt, 0.1)) sim.say(T.heroPays, 2.6);
  p.holding = st >= 2.4 && st < 4.2 ? 'envelope' : null;
  if (passes(st, dt, 3.2)) {
    const amount = debt?.amount ?? 0;
    if (debt && sim.payLease(debt, T.visitPaid)) {
      sim.emit('money', 'spent', 0, { amount, label: T.rentLabel });
    } else {
      visit.answer = 'none';
      p.holding = null;
      return;
    }
  }
  if (passes(st, dt, 4.6)) speakText(p, T.fair, 2.6);
  if (st > 7.4) nextBeat(visit, 4);
}

function asksDays(sim: Sim, visit: LeaseVisit, p: Person, debt: LeaseDebt | undefined, dt: number): void {
  const st = visit.st;
  const e = extension(visit.answer);
  if (passes(st, dt, 0.1)) sim.say(T.heroAsksDays(e), 3.2);
  if (visit.ok) {
    if (passes(st, dt, 3.6)) speakText(p, T.granted(e), 3.6);
    p.action = st >= 3.6 && st < 6 ? 'sign' : null;
  } else {
    pose(p, st >= 3.6 && st < 8 ? { mood: 'angry', pose: 'point' } : null);
    if (passes(st, dt, 3.6)) {
      speakText(p, (debt?.asks ?? 0) >= MOST_ASKS ? T.refusedAgain : T.refused, 3.8);
      popOver(sim, p, T.refusedPop);
    }
    if (passes(st, dt, 8)) sim.say(T.heroWillTry, 2.4);
  }
  if (st > 10.4) {
    p.action = null;
    nextBeat(visit, 4);
  }
}

function putsOff(sim: Sim, visit: LeaseVisit, p: Person, debt: LeaseDebt | undefined, dt: number): void {
  const st = visit.st;
  pose(p, st >= 3 && st < 7 ? { mood: 'angry', pose: 'point' } : null);
  if (passes(st, dt, 0.1)) sim.say(T.heroStuck, 3);
  if (passes(st, dt, 3.2)) {
    const left = debt ? sim.leaseLeft(debt) : 0;
    speakText(p, debt ? T.lastWarning(Math.max(0, left)) : T.remember, 4);
    if (debt && left <= 0) popOver(sim, p, T.towPop);
  }
  if (st <= 7.6) return;
  const rid = sim.leaseOwner(visit.place).rid;
  if (rid !== null) sim.soc.hurt(rid, LATE_HURT, sim.day);
  const mood = sim.leases.good[visit.place];
  if (mood) mood.cause = 'late';
  nextBeat(visit, 4);
}

simMethods({
  leaseDueVisit(): LeaseDebt | null {
    const today = this.day;
    for (const debt of this.leases.debts) {
      if (debt.seen === today || this.leases.tows.includes(debt.place)) continue;
      const left = this.leaseLeft(debt);
      if (left < 0) continue;
      const age = today - debt.since;
      if (age === 3 || age === 4 || (debt.ext > 0 && left <= 1)) return debt;
    }
    return null;
  },

  updateLeaseVisit(dt: number): void {
    const visit = this.leaseVisit;
    if (!visit) {
      start(this);
      return;
    }
    const p = this.personLive(visit.pid);
    if (!p) {
      endVisit(this);
      return;
    }
    visit.st += dt;
    if (visit.sub >= 1 && visit.sub <= 3) holdTalkStage(this, p, dt);
    const debt = debtOf(this, visit);
    switch (visit.sub) {
      case 0: {
        if (!debt) {
          nextBeat(visit, 4);
          break;
        }
        if (walkUp(this, p, talkSpot(this, visit.side), visit.st, dt)) nextBeat(visit, 1);
        break;
      }
      case 1:
        ask(this, visit, p, debt, dt);
        break;
      case 2:
        hearAnswer(this, visit);
        break;
      case 3:
        if (visit.answer === 'pay') pays(this, visit, p, debt, dt);
        if (visit.answer === 'none') putsOff(this, visit, p, debt, dt);
        else if (visit.answer !== 'pay') asksDays(this, visit, p, debt, dt);
        break;
      default:
        if (walkOff(this, p, visit.st, dt)) this.leaseVisit = null;
    }
    if (visit.sub === 4 && visit.st === 0) endTalk(this, p, visit.side);
  },

  answerLease(answer: LeaseAnswer): string | null {
    this.leaseAsk = false;
    const visit = this.leaseVisit;
    if (!visit || visit.sub !== 2) return null;
    const debt = debtOf(this, visit);
    if (answer === 'pay' && this.coins < (debt?.amount ?? 0)) return T.notEnoughCash;
    if ((answer === 'ext3' || answer === 'ext5') && (debt?.asks ?? 0) >= MOST_ASKS) return T.asksUsed;
    visit.answer = answer;
    return null;
  },
});
