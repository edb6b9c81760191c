// Asking the owners for a meeting, their call back, the meeting on the
// pavement with its card of prices, the vetoes, and the build or upgrade
// at the agreed price.

import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { nextPhase } from '../../core/nextPhase';
import { pick } from '../../core/pick';
import { speak } from '../../talk/speak';
import { capitalise } from '../../talk/fillLine';
import { face, passes, placeOfSlot, pose } from '../../business/leases';
import type { DealOption, DealPick, DealTarget, DealVisit } from '../deals';
import { DEAL_SAY_KEY, dealKey, dealNeeded, dealPriceTuning, dealVisitLines as L } from './dealTable';
import { dealFill } from './dealFill';
import { dealTexts as T } from './texts';
import { heroToMeeting } from '../visits/heroToMeeting';
import { callNameOf } from '../callNameOf';

export interface DealNow {
  target: DealTarget;
  rids: number[];
  options: DealOption[];
  no: number;
}

declare module '../../Sim' {
  interface Sim {
    /** Asks the owners for a meeting: null when asked, else why not. */
    startDeal(target: DealTarget): string | null;
    updateDeals(dt: number): void;
    dealOptions(target: DealTarget, rids: readonly number[]): DealOption[];
    dealNow(): DealNow | null;
    /** Null when answered, else why not. */
    chooseDeal(optionId: string): string | null;
  }
}

const DUE_FROM = 0.8;
const DUE_SPREAD = 1.7;
const DROP_AFTER_HOURS = 12;
const DOOR_OPEN = 3;
const SPACING_X = 24;
const SPACING_Y = 6;
const MEET_LEFT = 170;
const EMPTY_COUNTER = 130;
const BELOW_WALK = 10;
const LINE_UP_X = 110;
const LINE_UP_GAP = 95;
const COMING_LIMIT = 30;
const HERO_NEAR = 30;
const STAGE_RIGHT = 60;
const STAGE_LEAVING = 1.4;
const OFFER_AT = 11.4;
const HANDSHAKE_LINE = 0.4;
const OUTCOME_AT = 1.6;
const VETO_OWNER_AT = 2;
const HANDSHAKE_END = 3;
const HANDSHAKE_END_VETO = 4.4;
const LEAVE_AFTER = 1.2;
const LEAVE_GAP = 60;
const LEAVING_SPEED = 1.1;
const VISIT_LIMIT = 400;
const SIGN_RISE = 150;
const FAVOR_TIER = 4;
const FIRM_ASKED_ABOVE = 1.05;
const HAGGLE = { base: 0.3, perTier: 0.1, generous: 0.15, grumpy: 0.2, min: 0.12, max: 0.8, easy: 0.55, maybe: 0.35 } as const;
const AGREE = { base: 0.72, perTier: 0.12, firm: 0.1, favor: 0.05, haggle: -0.15, min: 0.25, max: 0.97 } as const;
const HELP_ON_CLOSE = 6;
const FAVOR_COST = 5;
const HURT_ON_FAIL = 4;
const LOOKS_TOPS = ['shirt', 'polo', 'tee'] as const;

function say(p: { say?: string | null; sayTimer?: number; sayKey?: string }, text: string, secs = 2.6): void {
  speak(p as Parameters<typeof speak>[0], text, DEAL_SAY_KEY, secs);
}

function houseNo(sim: Sim, target: DealTarget): number {
  return sim.houseNoOfSlot(target.slot);
}

function stageBusy(sim: Sim): boolean {
  return Boolean(sim.angelLive() || sim.ceremony || sim.raid || sim.crash || sim.liquidation || sim.busyBuilding());
}

/** The door the owners come out of: the house's home door, else its door, else the lot itself. */
function houseDoor(sim: Sim, slotIndex: number): number {
  const key = sim.slotHouse(slotIndex)?.key;
  const house = key === undefined ? undefined : sim.houseByKey(key);
  return house?.homeDoor ?? house?.door ?? sim.slots[slotIndex].x;
}

function beginVisit(sim: Sim, target: DealTarget): void {
  const gate = sim.dealGate(target);
  const rids = gate.people.map((p) => p.rid);
  const intro = gate.intro;
  const slot = sim.slots[target.slot];
  const doorX = houseDoor(sim, target.slot);
  sim.doors.set(doorX, DOOR_OPEN);
  const counter = slot.stallId ? sim.counterX(slot) : slot.x + EMPTY_COUNTER;
  const meetX = counter - MEET_LEFT;
  const meetY = sim.config.walkY + BELOW_WALK;
  const cast = intro === undefined ? rids : [...rids, intro];
  const personIds: number[] = [];
  cast.forEach((rid, i) => {
    for (const p of sim.people) if (p.rid === rid && p.state !== 'gone') p.state = 'gone';
    const r = sim.resident(rid);
    const look = { shirt: r?.shirt ?? 0x9fc6dd, head: r?.hair ?? 'hair', pants: 0x3c3a38, accent: 0xd9544d, top: pick(sim, LOOKS_TOPS) };
    const p = sim.scenePerson(r, look, doorX + SPACING_X * i, sim.config.walkY + SPACING_Y * i, 1);
    p.look = look;
    personIds.push(p.id);
  });
  sim.dealVisit = { target, rids, personIds, phase: 'coming', t: 0, age: 0, meetX, meetY, options: [], home: true, intro, exitX: 0 };
  const owner = callNameOf(sim, rids[0]);
  sim.hero.say = null;
  speak(sim.hero, T.heroCall(owner), DEAL_SAY_KEY, 2.8);
  sim.emit('game', 'secretDone', 'deal', { story: 'deal', text: T.calledBack(capitalise(owner), houseNo(sim, target)) });
}

function dueRequest(sim: Sim): void {
  const request = sim.deals.request;
  if (!request || sim.gameHours < request.at || sim.phase !== 'open' || sim.prologue || sim.dealVisit) return;
  if (stageBusy(sim)) {
    if (sim.gameHours - request.at > DROP_AFTER_HOURS) {
      sim.deals.request = null;
      sim.say(T.dropped, 3);
      sim.emit('game', 'dealLater', request.target.slot, { note: '' });
    }
    return;
  }
  sim.deals.request = null;
  const gate = sim.dealGate(request.target);
  if (!gate.ready) {
    sim.say(T.notYet(gate.note), 3);
    sim.emit('game', 'dealLater', request.target.slot, { note: gate.note });
    return;
  }
  beginVisit(sim, request.target);
}

function persons(sim: Sim, visit: DealVisit): Array<Person | undefined> {
  return visit.personIds.map((id) => sim.personLive(id));
}

function leave(sim: Sim, visit: DealVisit): void {
  sim.dealCard = false;
  nextPhase(visit, 'leaving');
  const owner = sim.personLive(visit.personIds[0]);
  visit.exitX = sim.offscreenX(1, owner?.x ?? visit.meetX);
}

function outcome(sim: Sim, visit: DealVisit): void {
  const choice = visit.pick!;
  const target = visit.target;
  const no = houseNo(sim, target);
  let text: string;
  if (choice.ok) {
    const refusal =
      target.kind === 'build' ? sim.buildStall(target.slot, target.stallId ?? '', choice.price) : sim.upgradeStall(target.slot, choice.price);
    if (refusal) {
      sim.emit('game', 'secretDone', 'deal', { story: 'deal', text: refusal });
      return;
    }
    for (const rid of visit.rids) sim.soc.gain(rid, 'help', HELP_ON_CLOSE, sim.day);
    delete sim.leases.good[placeOfSlot(target.slot)];
    if (choice.helper !== undefined) sim.soc.hurt(choice.helper, FAVOR_COST, sim.day);
    sim.deals.done = sim.dealsDone() + 1;
    sim.deals.next = sim.day + Math.min(4, 1 + Math.floor(sim.deals.done / 2));
    sim.deals.focus = '';
    const hero = sim.hero;
    sim.emit('game', 'angelSign', target.slot, { x: (visit.meetX + hero.x) / 2, y: hero.y - SIGN_RISE });
    text = T.closedDeal(no, choice.price);
  } else {
    for (const rid of visit.rids) sim.soc.hurt(rid, HURT_ON_FAIL, sim.day);
    const n = choice.veto !== undefined ? 2 + Math.floor(3 * sim.rand()) : 2;
    sim.deals.next = Math.max(sim.deals.next, sim.day + n);
    text = choice.veto !== undefined ? T.vetoed(capitalise(callNameOf(sim, choice.veto)), n) : T.failed(n);
  }
  sim.emit('game', 'secretDone', 'deal', { story: 'deal', text });
}

function step(sim: Sim, visit: DealVisit, dt: number): void {
  const ps = persons(sim, visit);
  const owner = ps[0];
  const hero = sim.hero;
  const t = visit.t;
  switch (visit.phase) {
    case 'coming': {
      let all = true;
      visit.rids.forEach((_rid, i) => {
        const p = ps[i];
        if (p && !sim.walkTo(p, visit.meetX + LINE_UP_X + LINE_UP_GAP * i, visit.meetY, dt)) all = false;
      });
      if (owner && passes(t, dt, 0.6)) say(owner, T.ownerShows(houseNo(sim, visit.target)));
      const heroThere = Math.abs(hero.x - visit.meetX) <= HERO_NEAR && Math.abs(hero.y - visit.meetY) <= HERO_NEAR;
      if ((all && heroThere) || t > COMING_LIMIT) {
        nextPhase(visit, 'talk');
      }
      return;
    }
    case 'talk': {
      for (const p of ps) if (p) { face(p, hero.x); pose(p, { mood: 'happy' }); }
      const ownerRid = visit.rids[0];
      if (passes(t, dt, 0.3)) speak(hero, dealFill(sim, pick(sim, L.greet), visit.target.slot, ownerRid), DEAL_SAY_KEY, 2.4);
      const intro = visit.intro === undefined ? undefined : ps[visit.rids.length];
      if (intro && passes(t, dt, 1.2)) say(intro, T.introduce(capitalise(callNameOf(sim, ownerRid))));
      if (owner && passes(t, dt, 2.2)) say(owner, dealFill(sim, pick(sim, L.pitch), visit.target.slot));
      if (ps[1] && passes(t, dt, 4.6)) say(ps[1], dealFill(sim, pick(sim, L.partner), visit.target.slot));
      if (passes(t, dt, 6.6)) speak(hero, dealFill(sim, pick(sim, L.heroPhone), visit.target.slot), DEAL_SAY_KEY, 2.4);
      if (owner && passes(t, dt, 9)) {
        pose(owner, { pose: 'phone' });
        say(owner, pick(sim, L.ownerPhone));
      }
      if (t >= OFFER_AT) {
        visit.options = sim.dealOptions(visit.target, visit.rids);
        nextPhase(visit, 'offer');
        sim.dealCard = true;
      }
      return;
    }
    case 'offer':
      return;
    case 'handshake': {
      const choice = visit.pick!;
      const vetoer = choice.veto === undefined ? undefined : ps[visit.rids.indexOf(choice.veto)];
      if (passes(t, dt, HANDSHAKE_LINE)) {
        if (choice.ok && owner) say(owner, pick(sim, L.deal));
        else if (vetoer) say(vetoer, pick(sim, L.veto));
        else if (owner) {
          say(owner, pick(sim, L.haggleFail));
          sim.say(T.heroHaggleFail, 2.4);
        }
      }
      if (passes(t, dt, OUTCOME_AT)) outcome(sim, visit);
      if (choice.veto !== undefined && passes(t, dt, VETO_OWNER_AT)) {
        if (owner) say(owner, pick(sim, L.vetoOwner));
        sim.say(T.heroVeto, 2.4);
      }
      if (t >= (choice.veto !== undefined ? HANDSHAKE_END_VETO : HANDSHAKE_END)) leave(sim, visit);
      return;
    }
    case 'leaving': {
      if (t < LEAVE_AFTER) return;
      let left = 0;
      ps.forEach((p, i) => {
        if (!p) return;
        pose(p, null);
        if (sim.walkTo(p, visit.exitX + LEAVE_GAP * i, sim.config.walkY, dt, LEAVING_SPEED) || visit.age > VISIT_LIMIT) {
          p.cast = undefined;
          p.state = 'gone';
        } else left++;
      });
      if (left === 0) sim.dealVisit = null;
    }
  }
}

function haggleOdds(sim: Sim, rids: readonly number[]): number {
  const meanTier = rids.reduce((sum, rid) => sum + sim.soc.tier(rid), 0) / Math.max(1, rids.length);
  const owner = sim.resident(rids[0]);
  const u = HAGGLE.base + HAGGLE.perTier * (meanTier - 2) + HAGGLE.generous * (owner?.generous ?? 0) - HAGGLE.grumpy * (owner?.grumpy ?? 0);
  return Math.min(HAGGLE.max, Math.max(HAGGLE.min, u));
}

function tradeInOf(sim: Sim, target: DealTarget): number {
  const slot = sim.slots[target.slot];
  return target.kind === 'upgrade' && slot ? sim.stallTradeIn(slot) : 0;
}

function agrees(sim: Sim, rid: number, need: number, id: string): boolean {
  const bonus = id === 'firm' ? AGREE.firm : id === 'favor' ? AGREE.favor : AGREE.haggle;
  const p = Math.min(AGREE.max, Math.max(AGREE.min, AGREE.base + AGREE.perTier * (sim.soc.tier(rid) - need) + bonus));
  return sim.rand() < p;
}

simMethods({
  startDeal(target: DealTarget): string | null {
    if (!dealNeeded(target)) return T.noNeed;
    const gate = this.dealGate(target);
    if (!gate.ready) return gate.note || T.notReady;
    if (this.phase !== 'open') return T.closed;
    const busy = this.busyBuilding();
    if (busy) return busy;
    if (this.dealVisit) return T.busy;
    if (this.deals.request) return T.pending;
    this.deals.request = { key: dealKey(target), target, at: this.gameHours + DUE_FROM + DUE_SPREAD * this.rand() };
    this.deals.focus = dealKey(target);
    return null;
  },

  updateDeals(dt: number): void {
    this.tickDealMeet(dt);
    const visit = this.dealVisit;
    if (!visit) {
      dueRequest(this);
      return;
    }
    if (visit.personIds.every((id) => !this.personLive(id))) {
      this.dealVisit = null;
      this.dealCard = false;
      return;
    }
    visit.t += dt;
    visit.age += dt;
    if (this.phase !== 'open' && visit.phase !== 'handshake' && visit.phase !== 'leaving') {
      leave(this, visit);
      return;
    }
    step(this, visit, dt);
    const live = this.dealVisit;
    const staged = live && live.phase !== 'coming' && !(live.phase === 'leaving' && live.t > STAGE_LEAVING);
    if (staged) this.holdVisitStage('dealVisit', live.meetX + STAGE_RIGHT, live.meetY, live.personIds, dt);
  },

  dealOptions(target: DealTarget, rids: readonly number[]): DealOption[] {
    const base = this.dealBase(target);
    const wealth = this.coins + tradeInOf(this, target);
    const rich = dealPriceTuning.rich.find(([times]) => wealth >= times * base)?.[1] ?? 0;
    const factor = 1 + dealPriceTuning.perDone * this.dealsDone() + rich;
    const price = Math.round(base * factor);
    const options: DealOption[] = [{ id: 'firm', label: T.firm, detail: factor > FIRM_ASKED_ABOVE ? T.firmAsked : T.firmBase, price }];
    const helper = this.soc.acquaintances().find((id) => this.soc.tier(id) >= FAVOR_TIER && !rids.includes(id));
    if (helper !== undefined) {
      options.push({ id: 'favor', label: T.favor(callNameOf(this, helper)), detail: T.favorDetail, price: Math.round(price * dealPriceTuning.favor), helper });
    }
    const u = haggleOdds(this, rids);
    const detail = u >= HAGGLE.easy ? T.haggleEasy : u >= HAGGLE.maybe ? T.haggleMaybe : T.haggleHard;
    options.push({ id: 'haggle', label: T.haggle, detail, price: Math.round(price * dealPriceTuning.haggle), odds: u });
    return options;
  },

  dealNow(): DealNow | null {
    const visit = this.dealVisit;
    if (!visit || visit.phase !== 'offer') return null;
    return { target: visit.target, rids: visit.rids, options: visit.options, no: houseNo(this, visit.target) };
  },

  chooseDeal(optionId: string): string | null {
    const visit = this.dealVisit;
    if (!visit || visit.phase !== 'offer') return T.noTurn;
    const owner = this.personLive(visit.personIds[0]);
    if (optionId === 'later') {
      this.dealCard = false;
      if (owner) say(owner, pick(this, L.later));
      this.deals.next = Math.max(this.deals.next, this.day + 1);
      leave(this, visit);
      return null;
    }
    const option = visit.options.find((o) => o.id === optionId);
    if (!option) return T.strange;
    const back = tradeInOf(this, visit.target);
    if (this.coins + back < option.price) return T.need(Math.ceil(option.price - back));
    let ok = option.id !== 'haggle' || this.rand() < (option.odds ?? 0);
    let veto: number | undefined;
    if (ok) {
      const gate = this.dealGate(visit.target);
      for (const person of gate.people.filter((p) => p.role === 'partner')) {
        if (!agrees(this, person.rid, person.need, option.id)) {
          veto = person.rid;
          ok = false;
          break;
        }
      }
    }
    const choice: DealPick = { id: option.id, ok, price: option.price, helper: option.helper, veto };
    this.dealCard = false;
    visit.pick = choice;
    nextPhase(visit, 'handshake');
    return null;
  },

  heroDeal(dt: number): boolean {
    const visit = this.dealVisit;
    if (!visit || visit.phase === 'leaving') return false;
    if (heroToMeeting(this, visit, this.personLive(visit.personIds[0]), dt)) {
      this.hero.pose = visit.phase === 'talk' && visit.t >= 6.6 && visit.t < 9 ? 'phone' : 'idle';
    }
    return true;
  },
});
