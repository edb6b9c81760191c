// The last kind of movement of a person, shown by the developer overlay.

import { simMethods } from '../extendSim';
import type { Person } from '../records';
import { laterPersonFields } from '../core/people';

declare module '../records' {
  interface Person {
    /** Label and time of its last kind of movement. */
    mover?: string;
    moverAt?: number;
  }
}

laterPersonFields('mover', 'moverAt');

declare module '../Sim' {
  interface Sim {
    moved(person: Person, label: string): void;
  }
}

simMethods({
  moved(person: Person, label: string): void {
    person.mover = label;
    person.moverAt = this.elapsed;
  },
});
