// What people talk about: what happens near them, the hour, the lottery,
// a busy stall, the dish in the listener's hand, and what the speaker did
// lately. Each topic carries a weight and the values of its line's blanks.

import { dishIndex } from '../../content';
import { shortOrName, stallOf } from '../business/stallNames';
import { simMethods } from '../extendSim';
import { pick } from '../core/pick';
import type { Sim } from '../Sim';
import type { LineVars } from '../records';
import { ridOf, type Speaker } from '../residents/speakers';

export interface TalkTopic {
  key: string;
  w: number;
  vars: LineVars;
}

declare module '../Sim' {
  interface Sim {
    /** The topics at a street point, for that listener. */
    topicsAt(x: number, listener?: Speaker | null): TalkTopic[];
    /** Something the speaker did in the last days, or null. */
    memTopic(person: Speaker): TalkTopic | null;
    /** A weighted pick among the topics at x, the speaker's memory and their friendship. */
    pickTopic(x: number, speaker: Speaker, listener?: Speaker | null): TalkTopic;
  }
}

const MEMORY_DAYS = 4;
const MEMORY_WEIGHT = 5;
const FRIEND_WEIGHT = 3;
const FRIEND_BOND = 2;
const BUSY_QUEUE = 3;

const topic = (key: string, w: number, vars: LineVars = {}): TalkTopic => ({ key, w, vars });

function near(a: number, b: number, within: number): boolean {
  return Math.abs(a - b) < within;
}

function streetTopics(sim: Sim, x: number, out: TalkTopic[]): void {
  if (sim.brawl && near(sim.brawl.x, x, 900)) out.push(topic('brawl', 9));
  else if (sim.elapsed - sim.lastBrawlAt < 90) out.push(topic('brawlNews', 5));
  const kickOff = sim.football?.x0;
  if (typeof kickOff === 'number' && near(kickOff, x, 800)) out.push(topic('football', 6));
  const outage = sim.powerJob?.outage;
  if (outage && x >= outage.x0 && x <= outage.x1) out.push(topic('power', 7));
  const visit = sim.angelVisit;
  const investor = visit && visit.phase !== 'leaving' ? sim.personLive(visit.personId) : undefined;
  if (investor && near(investor.x, x, 900)) out.push(topic('investor', 7));
  if (sim.vehicles.some((v) => v.siren && v.state === 'moving' && near(v.x, x, 1200))) out.push(topic('siren', 6));
  if (sim.raid) out.push(topic('raid', 8));
  else if (sim.raidPlan && sim.raidPlan.day === sim.day) out.push(topic('raidRumor', 4));
  if (sim.incident?.kind === 'extortion') out.push(topic('gang', 6));
}

function dayTopics(sim: Sim, out: TalkTopic[]): void {
  const h = sim.hour;
  if (sim.weather.rain > 0.3) out.push(topic('rain', 5));
  else if (h >= 11 && h < 14.5) out.push(topic('hot', 3));
  if (h < 8) out.push(topic('morning', 2));
  if (h >= 18.3) out.push(topic('evening', 2));
  const lottery = sim.lottery;
  const winnerToday =
    lottery.winners.some((w) => Math.floor(w.at) === sim.day) || sim.people.some((p) => (p.reward ?? 0) > 0);
  if (lottery.drawn && winnerToday) out.push(topic('lotteryWin', 4));
  else if (!lottery.drawn && h >= 13) out.push(topic('lotteryDraw', 3));
}

function tradeTopics(sim: Sim, x: number, listener: Speaker | null | undefined, out: TalkTopic[]): void {
  for (const slot of sim.ownedSlots) {
    if (slot.setup || !near(sim.counterX(slot), x, 450) || sim.queueAt(slot) < BUSY_QUEUE) continue;
    const stall = stallOf(slot);
    if (stall) out.push(topic('busyStall', 4, { s: shortOrName(stall) }));
  }
  const held = listener && 'holding' in listener ? listener.holding : null;
  const dish = typeof held === 'string' ? dishIndex.get(held) : undefined;
  if (dish) out.push(topic('food', 3, { d: dish.name }));
}

/** When a remembered event happened, as the speaker says it. */
function whenSaid(daysAgo: number): string {
  if (daysAgo === 0) return 'hồi nãy';
  return daysAgo === 1 ? 'hôm qua' : 'mấy bữa trước';
}

simMethods({
  topicsAt(x: number, listener: Speaker | null = null): TalkTopic[] {
    const out: TalkTopic[] = [];
    streetTopics(this, x, out);
    dayTopics(this, out);
    tradeTopics(this, x, listener, out);
    out.push(topic('life', 1.5));
    return out;
  },

  memTopic(person: Speaker): TalkTopic | null {
    const rid = ridOf(person);
    const mem = rid ? this.townMem.mem.get(rid) : undefined;
    const recent = mem ? mem.ev.filter(([, day]) => this.day - day < MEMORY_DAYS) : [];
    if (!mem || recent.length === 0) return null;
    const [kind, day, extra] = pick(this, recent);
    return topic(`mem.${kind}`, MEMORY_WEIGHT, {
      d: extra ?? 'món',
      s: mem.favShop ?? 'quán này',
      a: whenSaid(this.day - day),
    });
  },

  pickTopic(x: number, speaker: Speaker, listener: Speaker | null = null): TalkTopic {
    const topics = this.topicsAt(x, listener);
    const remembered = this.memTopic(speaker);
    if (remembered) topics.push(remembered);
    if (listener && this.bond(listener, speaker) >= FRIEND_BOND) topics.push(topic('friend', FRIEND_WEIGHT));
    const total = topics.reduce((sum, t) => sum + t.w, 0);
    let roll = this.rand() * total;
    for (const t of topics) {
      roll -= t.w;
      if (roll < 0) return t;
    }
    return topics[topics.length - 1];
  },
});
