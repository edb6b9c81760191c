// Neighbour offers; their steps come with the social life.

import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    offers: { at: number; id: string; deals: number; next: Record<string, unknown>; fx: Record<string, unknown> };
    offerVisit: { personId: number; phase: string; t: number } | null;
    offerCard: boolean;
    offerT: number;
    updateOffers(dt: number): void;
    /** The value of an active offer effect ("supply", "lead", "wage"), 0 when none. */
    fxOn(key: string): number;
  }
}

simFields(() => ({
  offers: { at: -1, id: '', deals: 0, next: {}, fx: {} },
  offerVisit: null,
  offerCard: false,
  offerT: 0,
}));

simMethods({
  updateOffers(): void {},
  fxOn(): number {
    return 0;
  },
});
