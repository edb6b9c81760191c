// The hand-over on the morning after the deposit: the old owner shows the
// hero round, both sign, the rest is paid (in full, partly on a note of
// debt, two days later, or not at all), and the keys change hands.

import { formatK } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import {
  castPerson,
  dismissActor,
  face,
  openForVisits,
  passes,
  popOver,
  pose,
  residentLook,
  speakText,
} from '../leases';
import type { HandoverOutcome, TakeoverOffer, TakeoverScene } from './index';
import { takeoverTexts as T } from './texts';
import { CAST } from './visit';

declare module '../../Sim' {
  interface Sim {
    updateTakeoverHandover(dt: number): void;
  }
}

const FROM_HOUR = 6;
const TO_HOUR = 20;
const HERO_WAIT = 15;
const DELAY_DAYS = 2;
const SIGN_COLOUR = 0x3f7fb5;
const DEBT_COLOUR = 0xd9822b;
const KEYS_COLOUR = 0x3e8e41;

function mayStart(sim: Sim, offer: TakeoverOffer): boolean {
  if (offer.handover === null || sim.day < offer.handover) return false;
  if (!openForVisits(sim) || sim.sceneBusy()) return false;
  const h = sim.hour;
  return sim.day > offer.handover || (h >= FROM_HOUR && h < TO_HOUR);
}

function start(sim: Sim, offer: TakeoverOffer): void {
  if (offer.settled) {
    sim.takeover.offer = null;
    return;
  }
  if (sim.slots[offer.slot]?.stallId) {
    sim.takeoverCancel(offer, T.lotTaken);
    return;
  }
  const x = sim.slotX(offer.slot);
  const owner = castPerson(sim, {
    look: residentLook(sim.resident(offer.rid)),
    name: sim.takeoverOwnerName(offer),
    rid: offer.rid,
    x: x + 60,
    y: sim.config.facadeY + 30,
    dir: -1,
    cast: CAST,
    holding: 'papers',
  });
  sim.takeoverScene = { t: 0, pid: owner.id, step: 0, wait: 0, outcome: null, cash: 0 };
  sim.emit('game', 'secretDone', 0, { story: 'takeover', text: T.handoverStory(sim.shopSign(offer.shop)) });
}

function next(scene: TakeoverScene, step: number): void {
  scene.step = step;
  scene.t = 0;
}

function outcomeOf(offer: TakeoverOffer, cash: number): HandoverOutcome {
  const rest = offer.price - offer.deposit;
  if (cash >= rest) return 'full';
  if (cash >= rest / 2) return 'debt';
  return offer.delayed ? 'fail' : 'delay';
}

function showRound(sim: Sim, scene: TakeoverScene, owner: Person, dt: number): void {
  const t = scene.t;
  const hero = sim.hero;
  if (passes(t, dt, 0.3)) speakText(owner, T.showAround, 3.4);
  hero.pose = t >= 1 && t < 6 ? 'phone' : 'idle';
  if (passes(t, dt, 3.8)) sim.say(T.photosDone, 2.4);
  if (t > 6.5) next(scene, 1);
}

function sign(sim: Sim, scene: TakeoverScene, offer: TakeoverOffer, owner: Person, dt: number): void {
  const t = scene.t;
  const hero = sim.hero;
  owner.action = t < 3 ? 'sign' : null;
  hero.pose = t >= 1 && t < 3.5 ? 'work' : 'idle';
  if (passes(t, dt, 0.2)) speakText(owner, T.signHere, 2.4);
  if (passes(t, dt, 3)) popOver(sim, owner, T.signPop, SIGN_COLOUR);
  if (t <= 4) return;
  scene.cash = Math.max(0, Math.floor(sim.coins));
  scene.outcome = outcomeOf(offer, scene.cash);
  next(scene, 2);
}

function pays(sim: Sim, scene: TakeoverScene, offer: TakeoverOffer, owner: Person, dt: number): void {
  const t = scene.t;
  const hero = sim.hero;
  const rest = offer.price - offer.deposit;
  const c = scene.cash;
  const signName = sim.shopSign(offer.shop);
  switch (scene.outcome) {
    case 'full':
      if (passes(t, dt, 0.2)) sim.say(T.payRest(formatK(rest)), 3);
      owner.holding = t >= 1.2 && t < 6 ? 'envelope' : 'papers';
      if (passes(t, dt, 2.2)) speakText(owner, T.counted, 3);
      if (passes(t, dt, 5.6)) sim.takeoverSettle(offer);
      if (t > 6.5) next(scene, 3);
      return;
    case 'debt':
      if (passes(t, dt, 0.2)) sim.say(T.short(formatK(c), formatK(rest - c)), 3.4);
      if (passes(t, dt, 3.6)) speakText(owner, T.noteOk, 3.6);
      if (passes(t, dt, 4.2)) popOver(sim, owner, T.debtPop, DEBT_COLOUR);
      if (passes(t, dt, 9)) {
        sim.takeoverSettle(offer);
        sim.addPaper({
          id: `takeover.no.${offer.key}`,
          kind: 'contract',
          org: T.contractOrg,
          title: T.debtTitle(signName),
          day: sim.day,
          amount: rest - c,
          note: T.debtNote,
        });
        sim.say(T.thanksDebt, 3);
      }
      if (t > 10.5) next(scene, 3);
      return;
    default: {
      const fail = scene.outcome === 'fail';
      if (passes(t, dt, 0.2)) sim.say(fail ? T.stillShort : T.tooShort(formatK(c)), 3.2);
      pose(owner, t >= 3.4 ? { mood: fail ? 'angry' : 'sad', pose: t < 7 ? 'point' : undefined } : null);
      if (passes(t, dt, 3.4)) speakText(owner, fail ? T.calledOff : T.twoMoreDays, 4);
      if (passes(t, dt, 4)) popOver(sim, owner, fail ? T.calledOffPop : T.delayPop);
      if (!fail && passes(t, dt, 8)) sim.say(T.heroWillGather, 2.6);
      if (t <= 10) return;
      endScene(sim, owner);
      if (fail) {
        sim.takeoverForfeit(offer);
        return;
      }
      offer.delayed = true;
      offer.handover = sim.day + DELAY_DAYS;
      sim.emit('game', 'secretDone', 0, { story: 'takeover', text: T.delayed(signName, offer.handover) });
    }
  }
}

function keys(sim: Sim, scene: TakeoverScene, owner: Person, dt: number): void {
  const t = scene.t;
  if (passes(t, dt, 0.2)) speakText(owner, T.keys, 3.4);
  if (passes(t, dt, 1.2)) popOver(sim, owner, T.keysPop, KEYS_COLOUR, undefined, 56);
  if (passes(t, dt, 3.6)) sim.say(T.heroThanks, 3);
  if (t > 7) next(scene, 4);
}

function farewell(sim: Sim, scene: TakeoverScene, owner: Person, dt: number): void {
  if (passes(scene.t, dt, 0.2)) speakText(owner, T.announce, 3);
  if (scene.t <= 3.2) return;
  endScene(sim, owner);
  sim.takeover.offer = null;
}

/** The scene is over: the old owner walks off and the hero is free again. */
function endScene(sim: Sim, owner: Person | undefined): void {
  sim.takeoverScene = null;
  sim.hero.pose = 'idle';
  sim.dropStage();
  if (!owner) return;
  owner.action = null;
  dismissActor(sim, owner);
}

simMethods({
  updateTakeoverHandover(dt: number): void {
    const offer = this.takeover.offer;
    const scene = this.takeoverScene;
    if (!scene) {
      if (offer && mayStart(this, offer)) start(this, offer);
      return;
    }
    const owner = this.personLive(scene.pid);
    if (!owner || !offer) {
      endScene(this, owner);
      return;
    }
    const cfg = this.config;
    const x = this.slotX(offer.slot);
    const heroThere = this.moveHero(x - 70, cfg.standY + 50, dt);
    this.npcWalk(owner, x + 60, cfg.standY + 50, dt);
    this.holdStage(x, cfg.standY + 50, [owner.id], dt);
    if (!heroThere && scene.wait < HERO_WAIT) {
      scene.wait += dt;
      return;
    }
    face(owner, this.hero.x);
    face(this.hero, owner.x);
    scene.t += dt;
    if (scene.step === 0) showRound(this, scene, owner, dt);
    else if (scene.step === 1) sign(this, scene, offer, owner, dt);
    else if (scene.step === 2) pays(this, scene, offer, owner, dt);
    else if (scene.step === 3) keys(this, scene, owner, dt);
    else farewell(this, scene, owner, dt);
  },
});
