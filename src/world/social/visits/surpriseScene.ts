// The surprise visit on the pavement: the visitor walks up, tells it in three
// lines, waits for the card's answer, takes or hands over the money, reacts
// and leaves. A queued repayment starts a visit of its own and stays queued
// until its money is booked, so a visit cut short leaves it for a later one.

import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { pick } from '../../core/pick';
import { speak } from '../../talk/speak';
import { face, passes, pose } from '../../business/leases';
import { startRepayment, type SurpriseVisit } from '../surprises';
import { lifeRequest, type RequestAnswer } from './lifeRequests';
import { surpriseTexts as T } from './texts';
import { nextPhase } from '../../core/nextPhase';
import { heroLeavesTasks } from './heroToMeeting';
import { laterHeroFields } from '../../hero/heroFields';

const KEY = 'surprise.';
const TALK_DX = 110;
const TALK_DY = 10;
const COMING_SPEED = 1.3;
const LEAVING_SPEED = 1.1;
const ARRIVE_LIMIT = 60;
const TALK_END = 6.6;
const ASK_LIMIT = 120;
const MONEY_AT = 1.6;
const REPAY_AT = 1.7;
const GIVE_END = 2.6;
const REACT_AT = 0.3;
const REACT_END = 3;
const GRUMBLE_AT = 1.4;
const GRUMBLE_SAYS = 2;
const VISIT_LIMIT = 300;
const HELP_FOR_REPAYING = 3;
const HAPPY_GAIN = 5;
const HERO_DX = 70;
const HERO_RECEIVE = 1.8;
/** The visit's clock waits here until the hero has walked up. */
const HERO_WAIT_AT = 0.5;
const MONEY_RISE = 200;
const SAD = new Set(['tang', 'vien']);
const ANGRY = new Set(['ganh', 'codong']);

declare module '../../records' {
  interface Hero {
    /** Seconds since the hero reached the surprise visitor to take or hand over money. */
    surpriseMet?: number;
  }
}

laterHeroFields.register(['surpriseMet']);

function scenesQuiet(sim: Sim): boolean {
  return sim.phase === 'open' && !sim.dealVisit && !sim.angelLive() && !sim.raid && !sim.crash;
}

function startNext(sim: Sim): void {
  // Asked every step: with nothing queued, no search.
  const due = sim.repayQueue.length === 0 ? undefined : sim.repayQueue.find((entry) => sim.hour >= entry.at);
  if (due && scenesQuiet(sim)) {
    startRepayment(sim, due);
    return;
  }
  const next = sim.surpriseAt[0];
  if (next === undefined || sim.hour < next || !scenesQuiet(sim)) return;
  if (sim.ceremony || sim.liquidation || sim.intro || sim.prep) return;
  sim.surpriseAt.shift();
  sim.startSurprise();
}

function answerOf(visit: SurpriseVisit): RequestAnswer | undefined {
  return lifeRequest(visit.def)?.opts.find((o) => o.id === visit.pick);
}

function side(sim: Sim, p: Person): -1 | 1 {
  return p.x >= sim.hero.x ? 1 : -1;
}

function end(sim: Sim): void {
  sim.surpriseVisit = null;
  sim.surpriseCard = false;
}

function talk(sim: Sim, visit: SurpriseVisit, p: Person, dt: number): void {
  const t = visit.t;
  const mood = SAD.has(visit.def) && !visit.repay ? 'sad' : ANGRY.has(visit.def) && !visit.repay ? 'angry' : 'happy';
  face(p, sim.hero.x);
  pose(p, { mood, look: { x: sim.hero.x, y: sim.hero.y - 150 } });
  if (passes(t, dt, 0.3)) speak(p, visit.lines[0], KEY, 2.6);
  if (passes(t, dt, 2.6)) speak(sim.hero, visit.lines[1], KEY, 2.2);
  if (passes(t, dt, 4.4)) speak(p, visit.lines[2], KEY, 2.6);
  if (t < TALK_END) return;
  visit.t = 0;
  if (visit.repay) {
    visit.phase = 'give';
    visit.money = visit.repay.amount;
    sim.soc.gain(visit.rid, 'help', HELP_FOR_REPAYING, sim.day);
  } else {
    visit.phase = 'ask';
    sim.surpriseCard = true;
  }
}

/** The repayment is booked and only then leaves the queue. */
function repaid(sim: Sim, visit: SurpriseVisit, p: Person): void {
  const repay = visit.repay!;
  const i = sim.repayQueue.findIndex(
    (e) => e.rid === visit.rid && e.amount === repay.amount && e.principal === repay.principal && e.text === repay.text,
  );
  if (i >= 0) sim.repayQueue.splice(i, 1);
  sim.bookRepayment(repay.text, repay.amount, repay.principal);
  sim.emit('money', 'earned', -1, { amount: repay.amount, tip: 0, label: T.repaidLabel, x: p.x, y: p.y - MONEY_RISE, slotIndex: -1 });
}

function give(sim: Sim, visit: SurpriseVisit, p: Person, dt: number): void {
  const t = visit.t;
  pose(p, t < MONEY_AT ? { reach: { x: sim.hero.x, y: sim.hero.y - 90 } } : { pose: 'cower', hold: 'envelope' });
  if (passes(t, dt, MONEY_AT) && visit.money) {
    sim.emit('money', 'spent', p.id, { amount: visit.money, x: p.x, y: p.y - MONEY_RISE });
  }
  if (passes(t, dt, REPAY_AT) && visit.repay) repaid(sim, visit, p);
  if (t < GIVE_END) return;
  nextPhase(visit, 'react');
}

function react(sim: Sim, visit: SurpriseVisit, p: Person, dt: number): void {
  const answer = answerOf(visit);
  const gain = visit.repay ? HAPPY_GAIN : (answer?.gain ?? 0);
  face(p, sim.hero.x);
  if (gain >= HAPPY_GAIN) pose(p, { pose: 'wave', mood: 'laugh' });
  else if (gain < -HAPPY_GAIN) pose(p, { pose: 'point', mood: 'angry' });
  else pose(p, { mood: 'calm' });
  if (passes(visit.t, dt, REACT_AT)) {
    const lines = visit.repay ? T.repay.paying : (answer?.react ?? []);
    if (lines.length > 0) speak(p, pick(sim, lines), KEY, 2.6);
  }
  if (visit.t < REACT_END) return;
  nextPhase(visit, 'leaving');
  visit.exitX = sim.offscreenX(side(sim, p), p.x);
  pose(p, null);
}

function leaving(sim: Sim, visit: SurpriseVisit, p: Person, dt: number): void {
  const answer = answerOf(visit);
  if (passes(visit.t, dt, GRUMBLE_AT) && !visit.repay && answer && answer.gain < -HAPPY_GAIN) {
    speak(p, pick(sim, T.grumbles), KEY, GRUMBLE_SAYS);
  }
  if (sim.walkTo(p, visit.exitX, sim.config.walkY, dt, LEAVING_SPEED) || visit.age > VISIT_LIMIT) {
    p.cast = undefined;
    p.state = 'gone';
    end(sim);
  }
}

function step(sim: Sim, visit: SurpriseVisit, p: Person, dt: number): void {
  switch (visit.phase) {
    case 'coming': {
      const s = side(sim, p);
      const there = sim.walkTo(p, sim.hero.x + s * TALK_DX, sim.config.walkY + TALK_DY, dt, COMING_SPEED);
      if (there || visit.t > ARRIVE_LIMIT) {
        nextPhase(visit, 'talk');
      }
      return;
    }
    case 'talk':
      talk(sim, visit, p, dt);
      return;
    case 'ask':
      if (sim.phase !== 'open' || visit.t > ASK_LIMIT) {
        const def = lifeRequest(visit.def);
        if (def) sim.chooseSurprise(def.opts[def.opts.length - 1].id);
      }
      return;
    case 'give':
      give(sim, visit, p, dt);
      return;
    case 'react':
      react(sim, visit, p, dt);
      return;
    case 'leaving':
      leaving(sim, visit, p, dt);
  }
}

simMethods({
  updateSurprises(dt: number): void {
    const visit = this.surpriseVisit;
    if (!visit) {
      startNext(this);
      return;
    }
    const p = this.personById(visit.pid);
    if (!p || p.state === 'gone') {
      end(this);
      return;
    }
    visit.t += dt;
    visit.age += dt;
    step(this, visit, p, dt);
  },

  heroSurprise(dt: number): boolean {
    const visit = this.surpriseVisit;
    const hero = this.hero;
    if (!visit || visit.phase !== 'give') {
      hero.surpriseMet = undefined;
      return false;
    }
    const p = this.personById(visit.pid);
    if (!p) return false;
    heroLeavesTasks(hero);
    const s = hero.x >= p.x ? 1 : -1;
    if (hero.surpriseMet === undefined) {
      if (!this.moveHero(p.x + s * HERO_DX, p.y, dt)) {
        visit.t = Math.min(visit.t, HERO_WAIT_AT);
        return true;
      }
      hero.surpriseMet = 0;
    }
    hero.surpriseMet += dt;
    face(hero, p.x);
    hero.pose = hero.surpriseMet < HERO_RECEIVE ? 'receive' : 'idle';
    return true;
  },
});
