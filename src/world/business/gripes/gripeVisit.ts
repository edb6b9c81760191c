// A fed-up landlord's visit: he complains about what hurt him, demands a
// raise or a compensation (or a talk), and the player answers on the gripe
// card: raise the rent, pay, talk him round, or give the place up.

import { formatK, roundHalfUp } from '../../../shared';
import { Sim } from '../../Sim';
import { pick } from '../../core/pick';
import { capitalise } from '../../talk/fillLine';
import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import {
  castVisitor,
  endTalk,
  holdTalkStage,
  leaseTexts,
  nextBeat,
  passes,
  popOver,
  pose,
  randomSide,
  SETTLED_BASE,
  slotOfPlace,
  speakText,
  talkSpot,
  visitHours,
  walkOff,
  walkUp,
} from '../leases';
import type { GripeAnswer, GripeVisit, LandlordMood } from './index';
import type { GripeTerms } from './landlordMood';
import { landlordGripes as L } from './lines';
import { gripeTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    updateGripeVisit(dt: number): void;
    /** The gripe card's answer; a refusal text, or null when taken. */
    answerGripe(answer: GripeAnswer): string | null;
    gripeApply(visit: GripeVisit, terms: GripeTerms): void;
  }
}

const CAST = 'gripe';
const FROM_HOUR = 8;
const TO_HOUR = 18;
const GAIN = { raise: 6, pay: 10, talk: 4, leave: 4 } as const;
const TALK_HURT = 4;
const GRIPE_ASKS = 2;
/** A compensation owed after a failed talk is overdue at once: no extension can be asked. */
const GRIPE_GRACE = -1;

function endVisit(sim: Sim): void {
  sim.gripeVisit = null;
  sim.gripeAsk = false;
  sim.dropStage();
}

function start(sim: Sim): void {
  if (!visitHours(sim, FROM_HOUR, TO_HOUR) || sim.sceneBusy() || sim.incident || sim.brawl || sim.dealVisit) return;
  const place = Object.keys(sim.leases.good).find((p) => sim.leases.good[p].due);
  if (place === undefined) return;
  const mood = sim.leases.good[place];
  mood.due = false;
  mood.last = sim.day;
  const index = slotOfPlace(place);
  if (index === null || !sim.slots[index]?.stallId) return;
  const owner = sim.leaseOwner(place);
  const side = randomSide(sim);
  const p = castVisitor(sim, side, { look: owner.look, name: owner.name, rid: owner.rid, cast: CAST });
  const level = sim.gripeTerms(place).level;
  sim.gripeVisit = { place, pid: p.id, sub: 0, st: 0, level, answer: null, ok: false, side };
  sim.emit('game', 'secretDone', 0, {
    story: 'lease',
    text: T.comes(capitalise(owner.name), sim.leaseName(place)),
  });
}

function complain(sim: Sim, visit: GripeVisit, p: Person, dt: number): void {
  const st = visit.st;
  const level = visit.level;
  pose(p, level > 0 ? { mood: 'angry', pose: st >= 0.2 && st < 7 ? 'point' : undefined } : null);
  if (passes(st, dt, 0.2)) {
    const cause = sim.leases.good[visit.place]?.cause ?? 'cold';
    speakText(p, pick(sim, L.cause[cause][level]), 3.8);
    if (level === 2) popOver(sim, p, T.popFed);
    if (level === 1) popOver(sim, p, T.popHurt);
  }
  if (passes(st, dt, 4.2)) sim.say(pick(sim, L.hero[level]), 2.6);
  if (passes(st, dt, 7)) speakText(p, pick(sim, L.demand[level]), 3.8);
  if (st > 10.6) {
    sim.gripeAsk = true;
    nextBeat(visit, 2);
  }
}

function hearAnswer(sim: Sim, visit: GripeVisit): void {
  if (visit.answer === null) return;
  const terms = sim.gripeTerms(visit.place);
  // The cash may have gone down since the answer was given: the card asks again.
  if (visit.answer === 'pay' && sim.coins < terms.pay) {
    visit.answer = null;
    sim.gripeAsk = true;
    return;
  }
  sim.gripeAsk = false;
  sim.gripeApply(visit, terms);
  nextBeat(visit, 3);
}

function reply(sim: Sim, visit: GripeVisit, p: Person, dt: number): void {
  const st = visit.st;
  const answer = visit.answer ?? 'talk';
  const failed = answer === 'talk' && !visit.ok;
  pose(p, failed && st < 6 ? { mood: 'angry', pose: 'point' } : { mood: 'calm' });
  if (passes(st, dt, 0.1)) sim.say(L.pick[answer], 3);
  if (passes(st, dt, 3.3)) {
    const lines = answer === 'talk' ? (visit.ok ? L.talkOk : L.talkFail) : L.reply[answer];
    speakText(p, pick(sim, lines), 3.8);
    if (failed) popOver(sim, p, T.popTow);
  }
  if (st > 7.4) nextBeat(visit, 4);
}

/** After "leave" the lot is sold off at once to a second-hand buyer. */
function giveUp(sim: Sim, visit: GripeVisit): void {
  const index = slotOfPlace(visit.place);
  if (index === null) return;
  const refusal = sim.liquidate(index, 'quick');
  if (refusal !== null) sim.emit('game', 'secretDone', 0, { story: 'lease', text: refusal });
  else sim.vacateHouse(index);
}

/** A gripe settled by a raise or a payment counts against the player next time. */
function strike(sim: Sim, mood: LandlordMood, rid: number | null): void {
  mood.strikes += 1;
  settle(sim, mood, rid);
}

function settle(sim: Sim, mood: LandlordMood, rid: number | null): void {
  delete mood.cause;
  mood.last = sim.day;
  mood.base = Math.max(SETTLED_BASE, rid === null ? 0 : (sim.soc.get(rid)?.t ?? 0));
}

simMethods({
  updateGripeVisit(dt: number): void {
    const visit = this.gripeVisit;
    if (!visit) {
      start(this);
      return;
    }
    const p = this.personLive(visit.pid);
    if (!p) {
      const mood = this.leases.good[visit.place];
      if (mood && visit.answer === null) mood.due = true;
      endVisit(this);
      return;
    }
    visit.st += dt;
    if (visit.sub >= 1 && visit.sub <= 3) holdTalkStage(this, p, dt);
    switch (visit.sub) {
      case 0:
        if (walkUp(this, p, talkSpot(this, visit.side), visit.st, dt, { waitForHero: false })) nextBeat(visit, 1);
        break;
      case 1:
        complain(this, visit, p, dt);
        break;
      case 2:
        hearAnswer(this, visit);
        break;
      case 3:
        reply(this, visit, p, dt);
        break;
      default:
        if (walkOff(this, p, visit.st, dt)) {
          this.gripeVisit = null;
          if (visit.answer === 'leave') giveUp(this, visit);
        }
    }
    if (visit.sub === 4 && visit.st === 0) endTalk(this, p, visit.side);
  },

  answerGripe(answer: GripeAnswer): string | null {
    const visit = this.gripeVisit;
    if (!visit || visit.sub !== 2 || visit.answer !== null) return T.noTurn;
    const terms = this.gripeTerms(visit.place);
    if (answer === 'pay' && this.coins < terms.pay) return T.need(formatK(terms.pay));
    if (answer === 'talk' && terms.odds <= 0) return T.noTalk;
    if (answer === 'leave' && this.liquidation) return T.liquidating;
    visit.answer = answer;
    this.gripeAsk = false;
    return null;
  },

  gripeApply(visit: GripeVisit, terms: GripeTerms): void {
    const place = visit.place;
    const mood = this.leases.good[place];
    const rid = this.landlordOf(place);
    const name = this.leaseName(place);
    const gain = (kind: string, amount: number) => {
      if (rid !== null) this.soc.gain(rid, kind, amount, this.day);
    };
    const filePaper = (title: string, amount: number, note: string) => {
      const org = leaseTexts.landlordOrg;
      this.addPaper({ id: `gripe.${place}.${this.day}`, kind: 'lease', org, title, day: this.day, amount, note });
    };
    switch (visit.answer) {
      case 'raise':
        if (mood) mood.mult = Math.min(Sim.GRIPE.multMax, roundHalfUp(mood.mult * (1 + terms.raise) * 100) / 100);
        gain('favor', GAIN.raise);
        if (mood) strike(this, mood, rid);
        filePaper(
          T.raiseTitle,
          terms.newRent,
          T.raiseNote(name, roundHalfUp(terms.raise * 100), formatK(terms.rent), formatK(terms.newRent)),
        );
        break;
      case 'pay':
        this.spend(`lease.${place}`, T.payText(name), terms.pay, { account: '6421' });
        this.emit('money', 'spent', 0, { amount: terms.pay, label: T.payLabel });
        gain('favor', GAIN.pay);
        if (mood) strike(this, mood, rid);
        filePaper(T.payTitle, terms.pay, T.payNote(name));
        break;
      case 'talk':
        visit.ok = this.rand() < terms.odds;
        if (visit.ok) {
          gain('talk', GAIN.talk);
          if (mood) settle(this, mood, rid);
          break;
        }
        if (rid !== null) this.soc.hurt(rid, TALK_HURT, this.day);
        if (mood) mood.strikes += 1;
        // The compensation becomes a payable at once, so that paying it, or the tow
        // writing it off against the kept gear, moves a balance the books really hold.
        this.adjust('6421', '3388', `lease.${place}`, T.compensationOwed(name, this.leaseOwner(place).name), terms.pay);
        this.leases.debts.push({
          place,
          month: 0,
          amount: terms.pay,
          since: this.day,
          ext: 0,
          asks: GRIPE_ASKS,
          seen: this.day,
          kind: 'gripe',
          grace: GRIPE_GRACE,
        });
        if (!this.leases.tows.includes(place)) this.leases.tows.push(place);
        break;
      case 'leave':
        gain('favor', GAIN.leave);
        delete this.leases.good[place];
        break;
      default:
    }
  },
});
