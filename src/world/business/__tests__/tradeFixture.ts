// Small helpers for the trade's tests: a world with the street open and cash
// in hand, people put on the street, and the journal read back.

import { Sim, type JournalEntry, type Person, type PersonKind, type Worker } from '../../index';
import { newWorld, putPerson, setHour } from '../../__tests__';

/** The quest that opens the street. */
export const STREET_QUEST = 'veso.man1';

export function tradeWorld(coins = 5000, hour = 9, seed?: number): Sim {
  const sim = newWorld(seed);
  sim.questsDone.add(STREET_QUEST);
  sim.coins = coins;
  setHour(sim, hour);
  return sim;
}

/** A person of the kind in front of the first lots, with the fields a test sets. */
export function person(sim: Sim, kind: PersonKind, over: Partial<Person> = {}): Person {
  return putPerson(sim, kind, { x: 900, y: 1300, ...over });
}

/** Lot 0's first worker, at work, for a test to put where it needs him. */
export function lotWorker(over: Partial<Worker> = {}): Worker {
  return {
    id: 'slot-0-0', slot: 0, goodsId: null, index: 0, x: 1300, y: 1300, dir: 1, pose: 'idle', task: null, work: null,
    servingId: null, dishId: null, look: { shirt: 0, pants: 0, head: 'cap', accent: 0, top: 'tee' }, name: 'Lan',
    rid: 0, hunger: 0, tired: 0, shift: 'working', shiftTimer: 0,
    ...over,
  };
}

/** A lot with a stall open for trade, the street grown to have it. */
export function openStall(sim: Sim, index: number, stallId: string, tier = 1, stock = 20): void {
  while (sim.slots.length <= index) sim.addSlot();
  const slot = sim.slots[index];
  slot.stallId = stallId;
  slot.tier = tier;
  slot.stock = stock;
  slot.setup = null;
  sim.stallsOpened.add(stallId);
}

export function entries(sim: Sim, key?: string): JournalEntry[] {
  return key === undefined ? sim.ledger : sim.ledger.filter((e) => e.key === key);
}

export function last(sim: Sim): JournalEntry {
  return sim.ledger[sim.ledger.length - 1];
}

/** The parts of an entry a booking decides. */
export function booked(e: JournalEntry): Pick<JournalEntry, 'kind' | 'key' | 'text' | 'amount' | 'dr' | 'cr' | 'doc'> {
  return { kind: e.kind, key: e.key, text: e.text, amount: e.amount, dr: e.dr, cr: e.cr, doc: e.doc };
}
