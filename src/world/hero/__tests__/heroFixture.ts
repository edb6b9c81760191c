// Small street situations for the hero: buyers, a supplier, a lot with a
// customer. Operations of the trade that a situation does not test are
// pinned, so the choice is judged on the situation alone.

import { vi } from 'vitest';
import { Sim, type Person } from '../../index';

const look = { shirt: 0x3f7fb5, pants: 0x2e2a28, head: 'hair', accent: 0xffffff, top: 'tee' };

/** A world in the morning with the tickets' supply pinned as plenty and not yet due. */
export function heroWorld(): Sim {
  const sim = new Sim(undefined, 77);
  sim.viewLeft = 0;
  sim.viewRight = 4000;
  sim.clock = 60;
  vi.spyOn(sim, 'needsReorder').mockReturnValue(false);
  vi.spyOn(sim, 'creditQty').mockReturnValue(100);
  vi.spyOn(sim, 'handoverDue').mockReturnValue(false);
  return sim;
}

function person(sim: Sim, kind: string, x: number, state: string): Person {
  const p = sim.newPerson('npc', null, { ...look }, x, sim.config.standY, 1);
  Object.assign(p, { kind, state });
  sim.people.push(p);
  return p;
}

/** A ticket buyer waving at x, with this much of his patience used up. */
export function waving(sim: Sim, x: number, impatience = 0): Person {
  const p = person(sim, 'goods', x, 'waving');
  p.goodsId = 'veso';
  p.patienceMax = 30;
  p.patience = 30 * (1 - impatience);
  return p;
}

export function deliveringSupplier(sim: Sim): Person {
  const p = person(sim, 'supplier', sim.config.standX + 200, 'delivering');
  p.goodsId = 'veso';
  p.qty = 100;
  return p;
}

/** Lot 0 becomes a stall with stock and one customer who ordered, this impatient. */
export function stallWithCustomer(sim: Sim, impatience = 0): Person {
  const slot = sim.slots[0];
  slot.stallId = 'banhmi';
  slot.stock = 10;
  slot.tablesOut = sim.tableCount(slot);
  const p = person(sim, 'stall', slot.x, 'ordered');
  p.slotIndex = 0;
  p.dishId = 'banhmi.thit';
  p.patienceMax = 30;
  p.patience = 30 * (1 - impatience);
  return p;
}

export function holding(sim: Sim, tickets: number): void {
  sim.hero.carried.set('veso', tickets);
}
