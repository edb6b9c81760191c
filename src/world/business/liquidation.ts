// Selling off a lot. Its steps come with the obligations.

import { simFields } from '../extendSim';

export interface Liquidation {
  slot: number;
  cx: number;
  buyer: number | null;
  truck: number | null;
  [more: string]: unknown;
}

declare module '../Sim' {
  interface Sim {
    liquidation: Liquidation | null;
    /** Settle the wage debt once the running liquidation is done. */
    liqSettle: boolean;
  }
}

simFields(() => ({ liquidation: null, liqSettle: false }));
