// Neighbour offers; their steps come with the social life.

import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    offers: { at: number; id: string; deals: number; next: Record<string, unknown>; fx: Record<string, unknown> };
    offerVisit: { personId: number; phase: string; t: number } | null;
    offerCard: boolean;
    offerT: number;
    updateOffers(dt: number): void;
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
});
