// Accounting periods of 30 days: the open one is made on first use, and it
// is closed at the end of every thirtieth day with a copy of the balances.

import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { OpenPeriod } from '../books';
import { closeTexts } from '../texts';

declare module '../../Sim' {
  interface Sim {
    /** The open accounting period, made on first use. */
    bookPeriod(): OpenPeriod;
    /** Closes the open period at the end of a day that is a multiple of 30. */
    closePeriod(): void;
  }
}

const PERIOD_DAYS = 30;

simMethods({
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

  closePeriod(): void {
    if (this.day % PERIOD_DAYS !== 0 || this.demo) return;
    const books = this.books;
    const open = this.bookPeriod();
    const close = { ...books.bal };
    const toId = books.nextId ?? 0;
    (books.periods ??= []).push({ k: open.k, from: open.from, to: this.day, bal: open.bal, close, fromId: open.fromId, toId });
    books.periodStart = { k: open.k + 1, from: this.day + 1, bal: { ...close }, fromId: toId };
    this.emit('game', 'secretDone', 0, { story: 'books', text: closeTexts.periodClosed(open.k, open.from, this.day) });
    this.periodHook?.(this.bookGid(), this.day);
  },
});
