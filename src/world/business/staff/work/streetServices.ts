// Whether a lot can serve now, which the staff's day asks before working it:
// the flood of the street events closes lots as well as the trade's own states.

import { simMethods } from '../../../extendSim';

declare module '../../../Sim' {
  interface Sim {
    /** The lot has a stall and can serve now: no setup, not paused, not liquidated, not closed by the flood. */
    slotServing(slotIndex: number): boolean;
  }
}

simMethods({
  slotServing(slotIndex: number): boolean {
    const slot = this.slots[slotIndex];
    if (!slot?.stallId || slot.setup || slot.paused) return false;
    return this.liquidation?.slot !== slotIndex && !this.tideClosed(slotIndex);
  },
});
