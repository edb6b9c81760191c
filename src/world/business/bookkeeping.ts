// Every change of the world's cash or debts passes through here. A money
// event changes the cash (or a debt) and books it in one step: `receive`,
// `spend`, `owe` and `repay`; `adjust` books a non-cash one. Both post the
// double entry and write the journal; a booking that leaves the cash below 0
// goes through the booked cash repair, so the books always equal the world.

import { hash01, roundHalfUp } from '../../shared';
import type { Sim } from '../Sim';
import { simFields, simMethods } from '../extendSim';
import {
  accountFor,
  BOOK_LIMITS,
  creditAccountOf,
  docNumber,
  docPrefix,
  flowGroupOf,
  newBooks,
  postEntry,
  round1,
  type Books,
  type CashFlowDay,
  type EntryKind,
  type JournalEntry,
} from './books';
import { capitalAccounts } from './chartOfAccounts';
import { shortOrName, stallOf } from './stallNames';

/** What a money event may name besides its key, text and amount. */
export interface Booking {
  /** Tickets or dishes; sales of one seller within an hour merge by it. */
  qty?: number;
  /** The counter-account, when not the key's default. */
  account?: string;
  /** Who made the transaction. */
  by?: string;
}

/** The world's own debt figures that the payables 331 and 334 stand for. */
export type WorldDebt = 'agentDebt' | 'supplyDebt' | 'wageOwed';

export interface Payment extends Booking {
  /** The debt a payment of a payable lowers (wages paid are booked as payments against 334). */
  settles?: WorldDebt;
}

declare module '../Sim' {
  interface Sim {
    /** Journal entries, oldest first; the newest 400 are kept in memory. */
    ledger: JournalEntry[];
    books: Books;
    /** Cash comes in, booked as a receipt. Amounts that are not positive change nothing. */
    receive(key: string, text: string, amount: number, booking?: Booking): void;
    /** Cash goes out, booked as a payment; past the cash, the shortfall becomes wages owed. */
    spend(key: string, text: string, amount: number, payment?: Payment): void;
    /** Goods or work taken on credit: the debt grows, booked as a payable. */
    owe(debt: WorldDebt, key: string, text: string, amount: number, booking?: Booking): void;
    /** Cash pays down a debt, booked as a repayment. */
    repay(debt: WorldDebt, key: string, text: string, amount: number, booking?: Booking): void;
    /** Books a money event whose cash or debt the caller has already changed. */
    book(kind: EntryKind, key: string, text: string, amount: number, qty?: number, account?: string, by?: string): void;
    /** A non-cash entry between two accounts; amounts of 0.05 or less are ignored. */
    adjust(debit: string, credit: string, key: string, text: string, amount: number): void;
    /** Appends a journal entry, or merges a sale into the seller's entry of the same hour and text. */
    journal(
      kind: EntryKind,
      key: string,
      text: string,
      amount: number,
      qty: number,
      debit: string,
      credit: string,
      by?: string,
    ): void;
    flowAdd(day: number, key: string, text: string, amount: number, debit: string, credit: string): void;
    flowDays(): CashFlowDay[];
    /** This game's id in the journal archive, made on first use. */
    bookGid(): string;
    /** Hands the in-memory journal to the archive once per set of books. */
    seedArchive(): void;
  }
}

/** Opening entries are not cash movements of the business. */
const OPENING_TEXT = 'Số dư đầu kỳ';
const STALL_FLOW = 'stall';
const INGREDIENTS = 'Nguyên liệu';
const stallKey = /^stall\.(\d+)$/;

simFields(() => ({ ledger: [], books: newBooks() }));

function notify(sim: Sim, entry: JournalEntry): void {
  if (!sim.demo) sim.journalHook?.(sim.bookGid(), entry);
}

/** The cash-flow group of a stall entry names the stall kind of its lot. */
function stallGroup(sim: Sim, key: string): string {
  const match = stallKey.exec(key);
  const def = match ? stallOf(sim.slots[Number(match[1])]) : null;
  return `${STALL_FLOW}:${def ? shortOrName(def) : INGREDIENTS}`;
}

simMethods({
  receive(key: string, text: string, amount: number, booking: Booking = {}): void {
    if (!(amount > 0)) return;
    this.coins += amount;
    this.book('thu', key, text, amount, booking.qty, booking.account, booking.by);
  },

  spend(key: string, text: string, amount: number, payment: Payment = {}): void {
    if (!(amount > 0)) return;
    this.coins -= amount;
    if (payment.settles) this[payment.settles] -= amount;
    this.book('chi', key, text, amount, payment.qty, payment.account, payment.by);
  },

  owe(debt: WorldDebt, key: string, text: string, amount: number, booking: Booking = {}): void {
    if (!(amount > 0)) return;
    this[debt] += amount;
    this.book('no', key, text, amount, booking.qty, booking.account, booking.by);
  },

  repay(debt: WorldDebt, key: string, text: string, amount: number, booking: Booking = {}): void {
    if (!(amount > 0)) return;
    this.coins -= amount;
    this[debt] -= amount;
    this.book('tra', key, text, amount, booking.qty, booking.account, booking.by);
  },

  book(kind: EntryKind, key: string, text: string, amount: number, qty = 0, account?: string, by?: string): void {
    if (!(amount > 0)) return;
    const counter = account ?? accountFor(kind, key);
    let debit: string;
    let credit: string;
    if (kind === 'thu') [debit, credit] = ['111', counter];
    else if (kind === 'chi') [debit, credit] = [counter, '111'];
    else if (kind === 'no') [debit, credit] = [counter, creditAccountOf(key)];
    else [debit, credit] = [creditAccountOf(key), '111'];
    postEntry(this.books, debit, credit, amount);

    const assets = this.books.assets;
    if (debit === '211') {
      assets[key] ??= { cost: 0, dep: 0 };
      assets[key].cost += amount;
    }
    if (credit === '211' && assets[key]) assets[key].cost = Math.max(assets[key].dep, assets[key].cost - amount);
    if (capitalAccounts.includes(credit)) {
      this.books.capital.push({ day: this.day, source: text, acc: credit, amount: roundHalfUp(amount) });
      if (this.books.capital.length > BOOK_LIMITS.capitalLines) this.books.capital.shift();
    }
    this.journal(kind, key, text, amount, qty, debit, credit, by);
    // Flooring the cash to 0 here would leave account 111 below the world's cash for good.
    if (this.coins < 0) this.fixNegativeCash();
  },

  adjust(debit: string, credit: string, key: string, text: string, amount: number): void {
    if (!(amount > 0.05)) return;
    postEntry(this.books, debit, credit, amount);
    this.journal('dc', key, text, amount, 0, debit, credit);
  },

  journal(
    kind: EntryKind,
    key: string,
    text: string,
    amount: number,
    qty: number,
    debit: string,
    credit: string,
    by?: string,
  ): void {
    this.flowDays();
    this.flowAdd(this.day, key, text, amount, debit, credit);

    const last = this.ledger[this.ledger.length - 1];
    const hour = this.hour;
    if (
      qty > 0 &&
      last &&
      last.key === key &&
      last.day === this.day &&
      Math.floor(last.hour) === Math.floor(hour) &&
      last.dr === debit &&
      // Without this, a sale to another account would be hidden inside an entry that names the first one.
      last.cr === credit &&
      // An entry's text says what it holds: a pay-back of five snatched tickets must not take in the next sale.
      last.text === text &&
      last.by === by
    ) {
      last.amount += amount;
      last.qty = (last.qty ?? 0) + qty;
      last.cash = roundHalfUp(this.coins);
      last.debt = roundHalfUp(this.agentDebt);
      notify(this, last);
      return;
    }

    const books = this.books;
    const prefix = docPrefix(kind, debit, credit);
    books.seq ??= {};
    books.seq[prefix] = (books.seq[prefix] ?? 0) + 1;
    books.nextId = (books.nextId ?? 0) + 1;
    const entry: JournalEntry = {
      day: this.day,
      hour,
      kind,
      key,
      text,
      amount: round1(amount),
      cash: roundHalfUp(this.coins),
      debt: roundHalfUp(this.agentDebt),
      dr: debit,
      cr: credit,
      doc: docNumber(prefix, books.seq[prefix]),
      id: books.nextId,
    };
    if (qty) entry.qty = qty;
    if (by !== undefined) entry.by = by;
    this.ledger.push(entry);
    notify(this, entry);
    if (this.ledger.length > BOOK_LIMITS.ledger) this.ledger.splice(0, this.ledger.length - BOOK_LIMITS.ledger);
  },

  flowAdd(day: number, key: string, text: string, amount: number, debit: string, credit: string): void {
    if (!(amount > 0) || !debit || !credit || debit === credit) return;
    if (debit !== '111' && credit !== '111') return;
    if (key === 'reconcile' && text.startsWith(OPENING_TEXT)) return;
    const inflow = debit === '111';
    let group: string = flowGroupOf(key, inflow ? credit : debit);
    if (group === STALL_FLOW) group = stallGroup(this, key);

    const flows = this.books.flows ?? (this.books.flows = []);
    if (flows.length === 0 || flows[flows.length - 1].day !== day) {
      flows.push({ day, g: {} });
      if (flows.length > BOOK_LIMITS.flowDays) flows.shift();
    }
    const cells = flows[flows.length - 1].g;
    const cell = (cells[group] ??= [0, 0]);
    const side = inflow ? 0 : 1;
    cell[side] = round1(cell[side] + amount);
  },

  flowDays(): CashFlowDay[] {
    if (!this.books.flows) {
      this.books.flows = [];
      for (const e of this.ledger) this.flowAdd(e.day, e.key, e.text, e.amount, e.dr, e.cr);
    }
    return this.books.flows;
  },

  bookGid(): string {
    // Made from the world's seed (a new game's start time) rather than a clock,
    // so that the world reads no clock and replays from its seed.
    this.books.gid ??=
      this.seed.toString(36) + Math.floor(hash01(`${this.seed}:${this.day}:${this.elapsed}`) * 1e9).toString(36);
    return this.books.gid;
  },

  seedArchive(): void {
    if (this.books.seeded || this.demo) return;
    this.bookPeriod();
    this.books.seeded = true;
    for (const entry of this.ledger) {
      if (entry.id === undefined) {
        this.books.nextId = (this.books.nextId ?? 0) + 1;
        entry.id = this.books.nextId;
      }
      this.journalHook?.(this.bookGid(), entry);
    }
  },
});
