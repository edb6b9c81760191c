// Customers of lots that stopped serving give up and leave. The body comes
// with the street events; until then nobody is sent away by it.

import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    checkLostTargets(): void;
    /** The lot has a stall, no build, is not paused, not liquidated and not closed by the flood. */
    slotServing(slotIndex: number): boolean;
  }
}

simMethods({
  checkLostTargets(): void {},
  slotServing(slotIndex: number): boolean {
    const slot = this.slots[slotIndex];
    if (!slot || !slot.stallId || slot.setup || slot.paused) return false;
    return this.liquidation?.slot !== slotIndex && !this.tideClosed(slotIndex);
  },
});
