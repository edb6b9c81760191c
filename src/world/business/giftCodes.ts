// Gift codes and the investor's code offer. The operations get their bodies
// with the street trade; until then they leave the world unchanged.

import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    investor: { shown: number; highSince: number | null; codes: string[] };
    giftsGot: string[];
    /** The investor page should open (the HUD clears it). */
    investorOffer: boolean;
    checkInvestor(): void;
  }
}

simFields(() => ({ investor: { shown: 0, highSince: null, codes: [] }, giftsGot: [], investorOffer: false }));

simMethods({
  checkInvestor(): void {},
});
