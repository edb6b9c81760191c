// Life requests and surprise visits; their steps come with the social life.

import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    surpriseAt: number[];
    surpriseVisit: unknown;
    surpriseCard: boolean;
    /** Residents treated as the player's guests today. */
    socialGuests: Set<number>;
    updateSurprises(dt: number): void;
    planSurprises(): void;
  }
}

simFields(() => ({ surpriseAt: [], surpriseVisit: null, surpriseCard: false, socialGuests: new Set<number>() }));

simMethods({
  updateSurprises(): void {},
  planSurprises(): void {},
});
