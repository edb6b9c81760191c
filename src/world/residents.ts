// Residents in the street and their talk. The operations get their bodies
// with the residents; until then nobody takes an identity or speaks a line.

import { simFields, simMethods } from './extendSim';
import type { Hero, Person, Worker } from './records';

export type Speaker = Person | Hero | Worker;

declare module './Sim' {
  interface Sim {
    /** The generated residents, built on first use (never saved). */
    _town: unknown;
    assignResident(person: Person, houseKey?: string): void;
    /** Says a random text of a dialogue line. */
    talk(who: Speaker, key: string, chance?: number, secs?: number, target?: Speaker | null): void;
    updateTalk(dt: number): void;
  }
}

simFields(() => ({ _town: null }));

simMethods({
  assignResident(): void {},
  talk(): void {},
  updateTalk(): void {},
});
