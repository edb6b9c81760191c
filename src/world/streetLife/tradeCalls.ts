// Operations of the street trade that the street's people rely on:
// settling what a supplier or the sweeper brings, and the staff's payouts.
// The trade cluster gives them their bodies (it loads after this file and
// replaces these); until then nothing is settled.

import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    /** Settles a delivered ingredient bill out of the cash; what is short becomes supply debt. */
    collectSupplyBill(slotIndex: number, amount: number): { paid: number; owed: number };
    /** Removes every unclaimed piece of litter within r of (x, y). */
    sweepLitter(x: number, y: number, r: number): void;
    /** Steps the staff's pay-outs at the end of their shifts. */
    updatePayouts(dt: number): void;
  }
}

simMethods({
  collectSupplyBill(): { paid: number; owed: number } {
    return { paid: 0, owed: 0 };
  },
  sweepLitter(): void {},
  updatePayouts(): void {},
});
