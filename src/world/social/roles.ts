// Occupations of the residents; binding a person to one comes with the social life.

import { simMethods } from '../extendSim';
import type { Person } from '../records';

declare module '../Sim' {
  interface Sim {
    /** Gives the person the identity of a free resident of that occupation, when there is one. */
    bindRole(person: Person, role: string): void;
  }
}

simMethods({
  bindRole(): void {},
});
