// Negative cash cannot be shown or spent: it becomes wages owed, booked so
// that the books stay equal to the world. Journal entries that could not
// have been booked are dropped.

import { roundHalfUp } from '../../shared';
import { postEntry } from '../business/books';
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
      const shortfall = -this.coins;
      const owed = roundHalfUp(shortfall);
      this.coins = 0;
      this.wageOwed += owed;
      this.adjust('111', '334', CASH_REPAIR_KEY, cashRepairText, owed);
      // The wages owed are whole k; the fraction the rounding leaves is a gain or a loss of
      // under 0.5k, posted without a journal line so that account 111 reads 0 like the cash.
      const rest = shortfall - owed;
      if (rest > 0) postEntry(this.books, '111', '711', rest);
      else if (rest < 0) postEntry(this.books, '811', '111', -rest);
    }
    if (this.ledger.some((e) => !(e.amount > 0))) this.ledger = this.ledger.filter((e) => e.amount > 0);
    for (const entry of this.ledger) if (entry.cash < 0) entry.cash = 0;
  },
});
