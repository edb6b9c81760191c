// Invariants of the books against the world, as pure functions that list
// what is wrong instead of throwing, so that tests and soak runs can call
// them after every day and print every problem at once.

import { accountBalance, sumBalances, type Books, type JournalEntry } from './books';

/** The world's own figures that the books must agree with. */
export interface WorldFigures {
  coins: number;
  agentDebt: number;
  supplyDebt: number;
  wageOwed: number;
}

/** Below this, a difference is float noise of summed postings. */
const EPSILON = 1e-6;

/** Every entry posts one positive amount between two different accounts, and the balances sum to 0. */
export function unbalancedEntries(books: Books, ledger: readonly JournalEntry[]): string[] {
  const problems: string[] = [];
  for (const e of ledger) {
    if (!(e.amount > 0) || !Number.isFinite(e.amount)) problems.push(`${e.doc}: amount ${e.amount} is not positive`);
    if (!e.dr || !e.cr || e.dr === e.cr) problems.push(`${e.doc}: debit ${e.dr} and credit ${e.cr} do not form a pair`);
  }
  const sum = sumBalances(books);
  if (Math.abs(sum) > EPSILON) problems.push(`balances sum to ${sum}, not 0`);
  return problems;
}

export function cashMismatch(books: Books, coins: number, tolerance = EPSILON): string[] {
  const cash = accountBalance(books, '111');
  return Math.abs(cash - coins) > tolerance ? [`cash account 111 holds ${cash}, the world holds ${coins}`] : [];
}

export function payableMismatches(books: Books, world: WorldFigures, tolerance = EPSILON): string[] {
  const problems: string[] = [];
  const suppliers = accountBalance(books, '331');
  const debts = world.agentDebt + world.supplyDebt;
  if (Math.abs(suppliers - debts) > tolerance) {
    problems.push(`payables 331 hold ${suppliers}, the agent and supply debts are ${debts}`);
  }
  const staff = accountBalance(books, '334');
  if (Math.abs(staff - world.wageOwed) > tolerance) {
    problems.push(`payables 334 hold ${staff}, the wages owed are ${world.wageOwed}`);
  }
  return problems;
}

export function checkBooks(
  books: Books,
  ledger: readonly JournalEntry[],
  world: WorldFigures,
  tolerance = EPSILON,
): string[] {
  return [
    ...unbalancedEntries(books, ledger),
    ...cashMismatch(books, world.coins, tolerance),
    ...payableMismatches(books, world, tolerance),
  ];
}
