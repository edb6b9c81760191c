// The general ledger's figures: which accounts it lists, and one account's
// rows, totals and balances over a period.

import { chartOfAccounts, type Account, type JournalEntry } from '../../../world';
import { money } from '../money';
import { bookTexts } from '../texts';
import type { BookEntry } from './periodRows';
import type { BookPeriod } from './periods';

/** Balances smaller than this read as nothing. */
const NOTHING = 0.05;

/** The chart's accounts in numeric order of their codes. */
const byCode: readonly Account[] = [...chartOfAccounts.values()].sort((a, b) => Number(a.code) - Number(b.code));

/** Raw balances by account code, as the books keep them. */
export type Balances = Readonly<Record<string, number>>;

/** Accounts that hold a balance, appear in the journal in memory, or open one of the periods with a balance. */
export function ledgerAccounts(balances: Balances, memory: readonly JournalEntry[], periods: readonly BookPeriod[]): Account[] {
  const used = new Set<string>();
  for (const e of memory) {
    used.add(e.dr);
    used.add(e.cr);
  }
  return byCode.filter(
    (a) =>
      Math.abs(balances[a.code] ?? 0) >= NOTHING ||
      used.has(a.code) ||
      periods.some((p) => Math.abs(p.bal[a.code] ?? 0) >= NOTHING),
  );
}

/** A raw balance as the ledger reads it. */
export function balanceText(raw: number): string {
  if (Math.abs(raw) < NOTHING) return bookTexts.zero;
  return raw > 0 ? bookTexts.debitBalance(money(raw)) : bookTexts.creditBalance(money(-raw));
}

export interface AccountLedger {
  rows: BookEntry[];
  debit: number;
  credit: number;
  opening: number;
  closing: number;
}

/**
 * One account over a period, `balances` the books' balances now. With the
 * period's rows whole the opening is the period's own; otherwise it is worked
 * back from the closing balance, so the rows shown still lead from the
 * opening to the closing balance.
 */
export function accountLedger(balances: Balances, period: BookPeriod, code: string, rows: readonly BookEntry[], whole: boolean): AccountLedger {
  const own = rows.filter((e) => (e.dr === code || e.cr === code) && e.dr !== e.cr);
  let debit = 0;
  let credit = 0;
  for (const e of own) {
    if (e.dr === code) debit += e.amount;
    else credit += e.amount;
  }
  const closing = (period.close ? period.close[code] : balances[code]) ?? 0;
  const opening = whole ? (period.bal[code] ?? 0) : closing - (debit - credit);
  return { rows: own, debit, credit, opening, closing };
}
