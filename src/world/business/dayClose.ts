// The day and period close of the books and their reconciliation with the
// world. The closes themselves come with the street trade; until then a day
// ends without closing entries and nothing is reconciled.

import { simMethods } from '../extendSim';
import type { OpenPeriod } from './books';

declare module '../Sim' {
  interface Sim {
    /** The day close: stock count, depreciation, output VAT, closing into 911 and 421. */
    closeBooks(): void;
    /** Opens the books from the world once and keeps cash and payables equal to it; returns the corrections made. */
    reconcileBooks(): number;
    /** The open accounting period, made on first use. */
    bookPeriod(): OpenPeriod;
  }
}

const PERIOD_DAYS = 30;

simMethods({
  closeBooks(): void {},

  reconcileBooks(): number {
    return 0;
  },

  bookPeriod(): OpenPeriod {
    const books = this.books;
    books.periodStart ??= {
      k: Math.floor((this.day - 1) / PERIOD_DAYS) + 1,
      from: this.day,
      bal: { ...books.bal },
      fromId: books.nextId ?? 0,
    };
    return books.periodStart;
  },
});
