// The street's bins and litter, and how clean the street's habits are. The
// operations that change the street get their bodies with the street trade;
// until then they leave the world unchanged.

import { simFields, simMethods } from '../extendSim';

export interface Bin {
  id: number;
  /** x where it stands. */
  home: number;
  x: number;
  y: number;
  /** 0..1.3 */
  fill: number;
  carriedBy: number | null;
}

export interface Litter {
  id: number;
  x: number;
  y: number;
  kind: number;
  /** A sweeper is on its way. */
  claimed: boolean;
}

declare module '../Sim' {
  interface Sim {
    bins: Bin[];
    litter: Litter[];
    garbageTruck: number | null;
    ensureBins(): void;
    /** The bin not being carried that stands closest to x. */
    nearestBin(x: number): Bin | undefined;
    /** 0..0.7: how much the street keeps itself clean. */
    cleanHabit(): number;
    dropLitter(x: number, y: number): void;
    maybeGarbageTruck(): void;
  }
}

simFields(() => ({ bins: [], litter: [], garbageTruck: null }));

simMethods({
  ensureBins(): void {},

  nearestBin(x: number): Bin | undefined {
    let best: Bin | undefined;
    for (const bin of this.bins) {
      if (bin.carriedBy !== null) continue;
      if (!best || Math.abs(bin.x - x) < Math.abs(best.x - x)) best = bin;
    }
    return best;
  },

  cleanHabit(): number {
    const lying = this.litter.length;
    const tidy = lying <= 2 ? 0.15 : lying <= 6 ? 0.07 : 0;
    const swept = this.sweptAt >= 0 && this.hour >= this.sweptAt ? 0.2 : 0;
    return Math.min(0.7, Math.min(0.35, this.day * 0.012) + tidy + swept);
  },

  dropLitter(): void {},
  maybeGarbageTruck(): void {},
});
