// What the staff's day relies on of the street events: the flood party, and
// whether a lot can serve today. The street events give these their bodies
// where they differ (they load after the trade and replace them).

import { simMethods } from '../../../extendSim';
import type { Worker } from '../../../records';

declare module '../../../Sim' {
  interface Sim {
    /** True while an idle worker plays at the flood party. */
    tideParty(worker: Worker, dt: number): boolean;
    /** The lot has a stall and can serve now: no setup, not paused, not liquidated, not closed by the flood. */
    slotServing(slotIndex: number): boolean;
  }
}

simMethods({
  tideParty(): boolean {
    return false;
  },
  slotServing(slotIndex: number): boolean {
    const slot = this.slots[slotIndex];
    if (!slot?.stallId || slot.setup || slot.paused) return false;
    return this.liquidation?.slot !== slotIndex && !this.tideClosed(slotIndex);
  },
});
