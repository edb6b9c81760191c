// Each lot's standing with the street, 0.3..1.6; a lot never rated reads as 1.

import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    rep(slotIndex: number): number;
    bumpRep(slotIndex: number, delta: number): void;
  }
}

export const REP_MIN = 0.3;
export const REP_MAX = 1.6;

simMethods({
  rep(slotIndex: number): number {
    return this.reputation.get(slotIndex) ?? 1;
  },

  bumpRep(slotIndex: number, delta: number): void {
    const next = Math.min(REP_MAX, Math.max(REP_MIN, this.rep(slotIndex) + delta));
    this.reputation.set(slotIndex, next);
  },
});
