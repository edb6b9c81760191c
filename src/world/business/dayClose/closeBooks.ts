// The day close: the stock is counted and its shortfall becomes the cost of
// goods sold, the gear depreciates, the output VAT inside the ticket sales
// is split off, and the day's revenue and expenses are closed into the
// result and the result into retained earnings.

import { roundHalfUp } from '../../../shared';
import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import { accountBalance, BOOK_LIMITS, postEntry, type DayResult } from '../books';
import { chartOfAccounts, depreciationRate } from '../chartOfAccounts';
import { closeTexts } from '../texts';

declare module '../../Sim' {
  interface Sim {
    /** The day close; the end of day calls it once the day's wages are booked. */
    closeBooks(): void;
  }
}

/** Ticket prices include 10% VAT: one eleventh of the sales is tax. */
const VAT_PART = 11;
/** Smaller closing postings are made without a journal line. */
const JOURNAL_MIN = 0.05;
const REVENUE_ACCOUNTS = ['511', '711'];
const EXPENSE_ACCOUNTS = ['632', '6421', '6422', '811', '821'];
const RESULT = '911';
const RETAINED = '421';

/** Moves `amount` from one account to the other, reversing the direction when it is negative. */
function closingStep(sim: Sim, from: string, to: string, text: string, amount: number): void {
  const [debit, credit, posted] = amount >= 0 ? [from, to, amount] : [to, from, -amount];
  if (!(posted > 0)) return;
  postEntry(sim.books, debit, credit, posted);
  if (posted >= JOURNAL_MIN) sim.journal('dc', 'close.pl', text, posted, 0, debit, credit);
}

/** The day's figures, read from the balances before they are closed, each rounded. */
function dayResult(day: number, read: (code: string) => number): DayResult {
  const [revenue, other, cogs, wages, admin, otherExp, tax] = [...REVENUE_ACCOUNTS, ...EXPENSE_ACCOUNTS].map(read);
  const profit = revenue + other - cogs - wages - admin - otherExp - tax;
  const r = roundHalfUp;
  return {
    day,
    revenue: r(revenue),
    other: r(other),
    cogs: r(cogs),
    wages: r(wages),
    admin: r(admin),
    otherExp: r(otherExp),
    tax: r(tax),
    profit: r(profit),
  };
}

function accountName(code: string): string {
  return (chartOfAccounts.get(code)?.name ?? code).toLowerCase();
}

simMethods({
  closeBooks(): void {
    const books = this.books;
    const day = this.day;
    if (!books.opened) this.reconcileBooks();
    // Ingredients on their way are goods in transit: 151 follows their value, moved
    // against 156, so the count below measures 156 against the goods on hand alone.
    const counted = this.inventoryValue();
    const toTransit = counted.transit - accountBalance(books, '151');
    if (toTransit > 0) postEntry(books, '151', '156', toTransit);
    else postEntry(books, '156', '151', -toTransit);

    const short = accountBalance(books, '156') - counted.stock;
    if (short > 0) this.adjust('632', '156', 'close.cogs', closeTexts.cogs(day), short);
    else this.adjust('156', '632', 'close.cogs', closeTexts.surplus(day), -short);

    let depreciation = 0;
    for (const asset of Object.values(books.assets)) {
      const d = Math.min(asset.cost - asset.dep, asset.cost * depreciationRate);
      if (!(d > 0)) continue;
      asset.dep += d;
      depreciation += d;
    }
    this.adjust('6422', '214', 'close.dep', closeTexts.depreciation(day), depreciation);

    const vat = (books.vatBase ?? 0) / VAT_PART;
    books.vatBase = 0;
    this.adjust('511', '3331', 'close.vat', closeTexts.outputVat(day), vat);

    const read = (code: string) => accountBalance(books, code);
    const result = dayResult(day, read);

    for (const code of REVENUE_ACCOUNTS) {
      closingStep(this, code, RESULT, closeTexts.closeAccount(accountName(code), day), read(code));
    }
    for (const code of EXPENSE_ACCOUNTS) {
      closingStep(this, RESULT, code, closeTexts.closeAccount(accountName(code), day), read(code));
    }
    const profit = read(RESULT);
    const text = profit >= 0 ? closeTexts.profit(day) : closeTexts.loss(day);
    closingStep(this, RESULT, RETAINED, text, profit);

    this.closePeriod();

    books.days.push(result);
    if (books.days.length > BOOK_LIMITS.dayResults) books.days.splice(0, books.days.length - BOOK_LIMITS.dayResults);
  },
});
