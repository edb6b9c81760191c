// Small helpers for the tests of rent, gripes, inspections, taxes,
// sell-offs and takeovers: a world with the street open, lots with stalls,
// a relationship book with fixed scores, and the journal read back.

import type { Resident } from '../../../../content';
import { accountBalance, Sim, type House, type JournalEntry } from '../../../index';
import { newSocialState, RelationshipBook, type Relation } from '../../../social/relations/relations';
import { setHour } from '../../../__tests__';
import { openStall, tradeWorld } from '../../__tests__';

export { openStall };

export const STEP = 1 / 60;

/** A world with the street open, the cash in hand and the clock at an hour the visits come in. */
export function obligationWorld(coins = 5000, hour = 10): Sim {
  return tradeWorld(coins, hour);
}

/** Lot 0's gear on the books at its cost, part of it written off. */
export function gearOnBooks(sim: Sim, cost: number, dep: number): void {
  sim.books.assets['stall.0'] = { cost, dep };
  sim.adjust('211', '4111', 'reconcile', 'Số dư đầu kỳ: quầy', cost);
  sim.adjust('6422', '214', 'close.dep', 'Khấu hao', dep);
}

export interface SocialLog {
  scores: Map<number, number>;
  gains: Array<[number, string, number]>;
  hurts: Array<[number, number]>;
}

/** Replaces the world's relationship book with one of fixed scores and a tier per 10 points. */
export function relations(sim: Sim, scores: Record<number, number>, tierOf = (t: number) => Math.floor(t / 10)): SocialLog {
  const log: SocialLog = { scores: new Map(Object.entries(scores).map(([k, v]) => [Number(k), v])), gains: [], hurts: [] };
  const fixed: Partial<RelationshipBook> = {
    get: (id) => (log.scores.has(id) ? ({ t: log.scores.get(id) ?? 0 } as Relation) : undefined),
    tier: (id) => tierOf(log.scores.get(id) ?? 0),
    gain: (id, kind, amount) => {
      log.gains.push([id, kind, amount]);
      log.scores.set(id, (log.scores.get(id) ?? 0) + amount);
      return -1;
    },
    hurt: (id, amount) => {
      log.hurts.push([id, amount]);
      log.scores.set(id, Math.max(0, (log.scores.get(id) ?? 0) - amount));
    },
    discover: () => false,
    acquaintances: () => [...log.scores.keys()],
    trimmed: () => newSocialState(),
  };
  const book = Object.assign(new RelationshipBook(newSocialState()), fixed);
  Object.defineProperty(sim, 'soc', { value: book, configurable: true });
  sim.tierOfScore = tierOf;
  return log;
}

/** The landlord of every lot is this resident. */
export function landlordIs(sim: Sim, rid: number): void {
  sim.dealPeople = () => [{ rid, role: 'owner' }];
}

/** Replaces the world's random numbers with a fixed list, repeated. */
export function fixRandom(sim: Sim, values: number[]): void {
  let i = 0;
  Object.defineProperty(sim, 'rand', { value: () => values[i++ % values.length], configurable: true });
}

/** An account's balance in its own sign; a liability paid off reads 0, not −0. */
export function balance(sim: Sim, account: string): number {
  return accountBalance(sim.books, account) + 0;
}

export interface Row {
  key: string;
  text: string;
  amount: number;
  dr: string;
  cr: string;
}

export function rows(sim: Sim, key?: string): Row[] {
  return sim.ledger
    .filter((e: JournalEntry) => key === undefined || e.key === key)
    .map((e) => ({ key: e.key, text: e.text, amount: e.amount, dr: e.dr, cr: e.cr }));
}

/** The texts of the story notes the world emitted, in order. */
export function notes(sim: Sim): string[] {
  const texts: string[] = [];
  sim.bus.on({ subject: 'game', verb: 'secretDone' }, (e) => texts.push(String(e.data.text)));
  return texts;
}

/** Steps one operation until the condition holds, at most for the given seconds; true when it held. */
export function stepUntil(sim: Sim, step: (dt: number) => void, done: () => boolean, seconds = 300): boolean {
  for (let t = 0; t < seconds; t += STEP) {
    step(STEP);
    if (done()) return true;
  }
  return done();
}

export interface NeighbourShop {
  lot: number;
  house: House;
  owner: Resident;
}

/** The first free lot in front of a neighbour's shop that becomes a stall of its own (a food stall if asked), with the shop's owner. */
export function neighbourShop(sim: Sim, food = false): NeighbourShop {
  for (let lot = 0; lot < sim.maxSlots(); lot++) {
    if (sim.slots[lot]?.stallId) continue;
    const house = sim.houseAtSlot(lot);
    const def = house ? sim.takeoverDef(house.shop.id) : null;
    if (!house || house.vacant || house.use === 'home' || !def || (food && def.kind === 'retail')) continue;
    const owner = sim.residentsOf(house.key).find((r) => r.age !== 'kid');
    if (owner) return { lot, house, owner };
  }
  throw new Error('no neighbour shop to take over on this street');
}

export { Sim, setHour };
