// Kinship of the residents: kinship words, relations and spouses, with story
// overrides. The caches are rebuilt on demand and never saved; the lookups
// get their bodies with the social life, until then nobody is related.

import type { Resident } from '../../content';
import { simFields, simMethods } from '../extendSim';

export interface Kinship {
  /** The kinship word a uses for b, or null. */
  term(a: number, b: number): string | null;
  /** The name of the relation between a and b, or null. */
  pair(a: number, b: number): string | null;
  spouseOf(id: number): number | null;
}

declare module '../Sim' {
  interface Sim {
    /** The residents' kinship, and the same with the story overrides; rebuilt on demand. */
    baseKinCache: Kinship | null;
    kinCache: Kinship | null;
    readonly kin: Kinship;
    /** The residents of the same household and the close kin. */
    familyOf(id: number): Resident[];
  }
}

const noKin: Kinship = { term: () => null, pair: () => null, spouseOf: () => null };

simFields(() => ({ baseKinCache: null, kinCache: null }));

simMethods({
  get kin(): Kinship {
    return noKin;
  },
  familyOf(): Resident[] {
    return [];
  },
});
