// Reminders of a due tax: messages from the tax office on the days between,
// and the officer in person on the due day and two days before the end. He
// asks for the money, and the player pays him or signs a promise to pay.

import { formatK } from '../../../shared';
import { taxOfficerId, taxOfficerLook } from '../../../content';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { speak } from '../../talk/speak';
import {
  castPerson,
  endTalk,
  face,
  holdTalkStage,
  nextBeat,
  passes,
  pose,
  visitHours,
  walkOff,
  walkUp,
} from '../leases';
import type { TaxVisit } from './index';
import { taxTexts as T } from './texts';

declare module '../../records' {
  interface PersonActions {
    carry: true;
    sign: true;
  }
}

declare module '../../Sim' {
  interface Sim {
    updateTaxVisit(dt: number): void;
    /** The tax card's answer; a shortfall message for "pay" without the cash, else null. */
    answerTax(choice: 'pay' | 'later'): string | null;
  }
}

const CAST = 'tax';
const FROM_HOUR = 8.5;
const TO_HOUR = 17;
/** Stages brought by the officer in person; the others are messages. */
const VISIT_STAGES = new Set([1, 4]);
const LAST_STAGE = 4;
const CARD_WAIT = 30;
const LEAVE_HURT = 3;
/** The officer's own sentences carry this key, so the scene's mute lets them through. */
const OWN_KEY = 'tax.';
const LOOK_ABOVE = 130;

function stageWanted(sim: Sim): number {
  const taxes = sim.taxes;
  if (!taxes.due) return 0;
  const since = sim.day - taxes.dueDay;
  return Sim.TAX_REMIND.filter((d) => d <= since).length;
}

function owedText(sim: Sim): string {
  return formatK(Math.ceil(sim.taxOwed()));
}

function officerMayCome(sim: Sim): boolean {
  if (!visitHours(sim, FROM_HOUR, TO_HOUR)) return false;
  return !(sim.ceremony || sim.raid || sim.incident || sim.crash || sim.brawl || sim.angelLive() || sim.liquidation);
}

function remind(sim: Sim): void {
  const stage = stageWanted(sim);
  if (stage === 0 || stage <= (sim.taxes.visit ?? 0)) return;
  if (!VISIT_STAGES.has(stage)) {
    if (sim.demo || sim.prologue || sim.intro || sim.phase !== 'open') return;
    sim.taxes.visit = stage;
    sim.emit('game', 'secretDone', 0, {
      story: 'tax',
      text: T.reminder(sim.taxMonth(), owedText(sim), sim.taxForceIn()),
    });
    return;
  }
  if (!officerMayCome(sim)) return;
  const cfg = sim.config;
  const officer = castPerson(sim, {
    look: { ...taxOfficerLook },
    name: T.officerName,
    x: sim.offscreenX(1, sim.hero.x),
    y: cfg.walkY,
    dir: -1,
    cast: CAST,
    holding: 'briefcase',
  });
  sim.taxVisit = { pid: officer.id, sub: 0, st: 0, stage, answer: null };
  sim.emit('game', 'taxVisit', officer.id, { stage });
}

function greet(sim: Sim, visit: TaxVisit, o: Person, dt: number): void {
  const st = visit.st;
  const hero = sim.hero;
  if (passes(st, dt, 0.2)) sim.talk(o, `tax.o.hi${visit.stage}`, 1, 3.4);
  if (passes(st, dt, 3.8)) sim.talk(hero, 'tax.hero.hi', 1, 2.8);
  if (passes(st, dt, 6.8) && sim.taxes.due) {
    const month = sim.taxMonth();
    const text =
      visit.stage === LAST_STAGE
        ? T.lastDay(month, owedText(sim))
        : T.dueNotice(month, owedText(sim), Sim.TAX_GRACE, Math.max(0, sim.taxForceIn()));
    speak(o, text, OWN_KEY, 5.2);
  }
  if (st <= 12.2) return;
  sim.meetSpecial(taxOfficerId, 'talk', 2);
  // Paid from the Books page while he talked: nothing is left to ask, and the stage
  // belongs to that due alone, not to the next one.
  if (!sim.taxes.due) {
    nextBeat(visit, 4);
    return;
  }
  sim.taxes.visit = visit.stage;
  sim.taxAsk = true;
  nextBeat(visit, 2);
}

function collects(sim: Sim, visit: TaxVisit, o: Person, dt: number): void {
  const st = visit.st;
  if (passes(st, dt, 0.1)) sim.talk(sim.hero, 'tax.hero.pay', 1, 3);
  if (passes(st, dt, 3.2)) sim.talk(o, 'tax.o.thanks', 1, 3.6);
  o.action = st >= 3.4 && st < 6.2 ? 'carry' : null;
  if (st > 7.4) nextBeat(visit, 4);
}

/** No money: the officer has the hero sign a promise to pay, warns him and leaves displeased. */
function promise(sim: Sim, visit: TaxVisit, o: Person, dt: number): void {
  const st = visit.st;
  const hero = sim.hero;
  const above = { x: hero.x, y: hero.y - LOOK_ABOVE };
  if (passes(st, dt, 0.1)) sim.talk(hero, visit.answer === 'short' ? 'tax.hero.short' : 'tax.hero.later', 1, 3.6);
  if (passes(st, dt, 3.9)) {
    o.angry = true;
    sim.talk(o, 'tax.o.annoyed', 1, 3.2);
  }
  if (st >= 3.9 && st < 17) pose(o, { mood: 'calm', look: above });
  if (passes(st, dt, 7.2)) {
    o.holding = 'papers';
    sim.talk(o, 'tax.o.note', 1, 3.4);
  }
  o.action = st >= 7.2 && st < 11 ? 'sign' : null;
  if (passes(st, dt, 8.6)) {
    hero.work = { steps: [{ kind: 'place', label: T.promise, time: 2.2 }], step: 0, t: 0 };
    hero.pose = 'work';
  }
  if (passes(st, dt, 10.8)) {
    hero.work = null;
    hero.pose = 'idle';
    o.holding = 'briefcase';
  }
  if (passes(st, dt, 11.2)) sim.talk(o, 'tax.o.warn', 1, 5);
  if (passes(st, dt, 17.2)) {
    sim.talk(hero, 'tax.hero.sorry', 1, 3);
    hero.pose = 'receive';
  }
  if (passes(st, dt, 20.2)) {
    hero.pose = 'idle';
    o.angry = false;
    pose(o, { mood: 'calm' });
    face(o, o.x + (o.x - hero.x));
    sim.talk(o, 'tax.o.leave', 1, 2.4);
    sim.soc.hurt(taxOfficerId, LEAVE_HURT, sim.day);
  }
  if (st > 21.4) {
    pose(o, null);
    nextBeat(visit, 4);
  }
}

simMethods({
  updateTaxVisit(dt: number): void {
    const visit = this.taxVisit;
    if (!visit) {
      remind(this);
      return;
    }
    const o = this.personLive(visit.pid);
    if (!o) {
      this.taxVisit = null;
      this.taxAsk = false;
      this.dropStage();
      return;
    }
    visit.st += dt;
    const hero = this.hero;
    if (visit.sub >= 1 && visit.sub <= 3) {
      holdTalkStage(this, o, dt);
      face(o, hero.x);
      if (!hero.task) face(hero, o.x);
    }
    switch (visit.sub) {
      case 0: {
        const home = this.homeSpot();
        if (walkUp(this, o, { x: home.x + 95, y: home.y + 4 }, visit.st, dt)) nextBeat(visit, 1);
        break;
      }
      case 1:
        greet(this, visit, o, dt);
        break;
      case 2:
        if (visit.answer === null && visit.st < CARD_WAIT) break;
        this.taxAsk = false;
        visit.answer ??= 'later';
        nextBeat(visit, 3);
        break;
      case 3:
        if (visit.answer === 'pay') collects(this, visit, o, dt);
        else promise(this, visit, o, dt);
        break;
      default:
        if (walkOff(this, o, visit.st, dt)) this.taxVisit = null;
    }
    if (visit.sub === 4 && visit.st === 0) endTalk(this, o, 1);
  },

  answerTax(choice: 'pay' | 'later'): string | null {
    this.taxAsk = false;
    const visit = this.taxVisit;
    if (!visit || visit.sub !== 2) return null;
    if (choice !== 'pay') {
      visit.answer = 'later';
      return null;
    }
    const message = this.payTaxes();
    visit.answer = message === null ? 'pay' : 'short';
    return message;
  },
});
