// A served customer may sit down at a free table of the lot to eat there.

import { simMethods } from '../../extendSim';
import type { Person, Slot } from '../../records';

declare module '../../Sim' {
  interface Sim {
    maybeDineIn(person: Person, slot: Slot): void;
  }
}

const DINE_CHANCE = 0.5;
const MEAL_SECS = 7;
const MEAL_SPREAD = 5;

simMethods({
  maybeDineIn(person: Person, slot: Slot): void {
    if (this.isRetail(slot)) return;
    const spot = this.tableSpots(slot).find((s) => s.seatedId === null);
    if (!spot || this.rand() > DINE_CHANCE * this.crowdTrim) return;
    person.state = 'dining';
    person.stopX = spot.k;
    person.wait = MEAL_SECS + MEAL_SPREAD * this.rand();
    person.seated = false;
    person.qty = -1;
  },
});
