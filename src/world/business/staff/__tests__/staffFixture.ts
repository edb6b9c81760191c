// Helpers for the staff's tests: a trading world with staff hired, the
// books' invariants, and the events a world emitted.

import type { GameEvent } from '../../../../shared';
import { dishesOf } from '../../../../content';
import { checkBooks, type Person, type Sim } from '../../../index';
import { putPerson, STEP } from '../../../__tests__';
import { openStall, tradeWorld as openStreet } from '../../__tests__';

export { openStall };

/** A world with the street open, the clock at the hour, and the cash opened in the books. */
export function tradeWorld(coins = 5000, hour = 9, seed?: number): Sim {
  const sim = openStreet(coins, hour, seed);
  sim.adjust('111', '4111', 'reconcile', 'Số dư đầu kỳ: tiền mặt', coins);
  return sim;
}

/** What is wrong with the books against the world; empty when they agree. */
export function bookProblems(sim: Sim): string[] {
  return checkBooks(sim.books, sim.ledger, sim);
}

/** Steps the whole world until the condition holds or the seconds run out; the seconds it took. */
export function stepUntil(sim: Sim, done: () => boolean, seconds: number, each: () => void = () => {}): number {
  let t = 0;
  while (!done() && t < seconds) {
    sim.update(STEP);
    each();
    t += STEP;
  }
  return t;
}

/** A customer at the lot's counter who has ordered its first dish and waits up to a minute. */
export function customerAt(sim: Sim, slotIndex: number, over: Partial<Person> = {}): Person {
  const slot = sim.slots[slotIndex];
  const dishId = dishesOf(slot.stallId ?? '', slot.tier)[0].id;
  const at = { x: sim.counterX(slot), y: sim.config.standY + 30 };
  return putPerson(sim, 'stall', { ...at, state: 'ordered', slotIndex, dishId, patience: 60, patienceMax: 60, ...over });
}

/** Records every event the world emits from now on. */
export function recordEvents(sim: Sim): GameEvent[] {
  const seen: GameEvent[] = [];
  sim.bus.on({}, (e) => seen.push(e));
  return seen;
}

/** A world at the given hour with a stall on lot 0 and its staff hired. */
export function staffedWorld(staff: number, coins = 5000, hour = 9): Sim {
  const sim = tradeWorld(coins, hour);
  openStall(sim, 0, 'xoi');
  sim.setStaff(0, staff);
  return sim;
}
