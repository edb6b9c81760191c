// Residents in the street and their talk. The operations get their bodies
// with the residents; until then nobody takes an identity or speaks a line.

import { simFields, simMethods } from './extendSim';
import type { Hero, Person, ResidentMemory, Slot, Worker } from './records';

export type Speaker = Person | Hero | Worker;

declare module './Sim' {
  interface Sim {
    /** The generated residents, built on first use (never saved). */
    _town: unknown;
    assignResident(person: Person, houseKey?: string): void;
    /** Says a random text of a dialogue line. */
    talk(who: Speaker, key: string, chance?: number, secs?: number, target?: Speaker | null): void;
    updateTalk(dt: number): void;
    /** A resident's town memory, made on first use. */
    memOf(id: number): ResidentMemory;
    /** Appends an event to the memory of the person's resident. */
    remember(person: Person, kind: string, extra?: string): void;
    /** A meal bought: the resident's count, favourite and relation grow. */
    rememberMeal(person: Person, slot: Slot, dishId: string, dishName: string): void;
  }
}

simFields(() => ({ _town: null }));

simMethods({
  assignResident(): void {},
  talk(): void {},
  updateTalk(): void {},
  memOf(id: number): ResidentMemory {
    let mem = this.townMem.mem.get(id);
    if (!mem) {
      mem = { fam: 0, lastDay: this.day, ev: [] };
      this.townMem.mem.set(id, mem);
    }
    return mem;
  },
  remember(): void {},
  rememberMeal(): void {},
});
