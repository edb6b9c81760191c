// Negative cash cannot be shown or spent: it becomes wages owed, booked so
// that the books stay equal to the world. Journal entries that could not
// have been booked are dropped.

import { roundHalfUp } from '../../shared';
import { simMethods } from '../extendSim';
import { cashRepairText } from '../core/texts';

declare module '../Sim' {
  interface Sim {
    fixNegativeCash(): void;
  }
}

/** The booking key of the repair; the cash-flow report counts it with the wages. */
export const CASH_REPAIR_KEY = 'wage.owed';

simMethods({
  fixNegativeCash(): void {
    if (this.coins < 0) {
      const owed = roundHalfUp(-this.coins);
      this.coins = 0;
      this.wageOwed += owed;
      this.adjust('111', '334', CASH_REPAIR_KEY, cashRepairText, owed);
    }
    if (this.ledger.some((e) => !(e.amount > 0))) this.ledger = this.ledger.filter((e) => e.amount > 0);
    for (const entry of this.ledger) if (entry.cash < 0) entry.cash = 0;
  },
});
