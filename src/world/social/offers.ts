// Neighbour offers; their steps come with the social life.

import { simFields, simMethods } from '../extendSim';

/** An accepted offer's effect: its value, through day `until`; `done` the day a group's customers came. */
export interface OfferEffect {
  until: number;
  v: number;
  done?: number;
}

export interface OffersState {
  /** The hour today's visit is due, −1 for none. */
  at: number;
  /** Today's offer. */
  id: string;
  /** Offers accepted. */
  deals: number;
  /** The first day each offer may come again. */
  next: Record<string, number>;
  fx: Record<string, OfferEffect>;
}

export interface OfferVisit {
  id: string;
  rid: number;
  personId: number;
  phase: 'coming' | 'call' | 'talk' | 'offer' | 'handshake' | 'give' | 'leaving';
  t: number;
  age: number;
  meetX: number;
  meetY: number;
  exitX: number;
}

declare module '../Sim' {
  interface Sim {
    offers: OffersState;
    offerVisit: OfferVisit | null;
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
