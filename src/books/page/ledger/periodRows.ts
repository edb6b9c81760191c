// Which journal entries belong to a period, and the period's rows made from
// the archive's answer and the entries still in memory.

import type { JournalEntry } from '../../../world';
import type { BookPeriod } from './periods';

/** An entry as the archive or the memory hands it over. */
export type BookEntry = Omit<JournalEntry, 'id'> & { id?: number };

export function inPeriod(period: BookPeriod, entry: BookEntry): boolean {
  if (period.fromId !== undefined && entry.id !== undefined) {
    return entry.id > period.fromId && (period.toId === undefined || entry.id <= period.toId);
  }
  return entry.day >= period.from - 1 && entry.day <= period.to;
}

export interface PeriodRows {
  rows: BookEntry[];
  /** The rows lack some of the period's entries: the archive is down or no longer holds them all. */
  partial: boolean;
}

/**
 * The period's rows: the archive's answer with every in-memory entry it
 * lacks after them, or the in-memory entries alone when the archive could
 * not answer. Ids within a period run without gaps from `fromId` + 1 to its
 * last id (`toId`, or the books' `nextId` for the open period), so a gap
 * shows that entries are missing.
 */
export function periodRows(period: BookPeriod, memory: readonly BookEntry[], answer: readonly BookEntry[] | null, nextId: number): PeriodRows {
  if (answer === null) return { rows: memory.filter((e) => inPeriod(period, e)), partial: true };
  const known = new Set<number>();
  for (const e of answer) if (e.id !== undefined) known.add(e.id);
  const merged = [...answer, ...memory.filter((e) => e.id === undefined || !known.has(e.id))];
  const rows = merged.filter((e) => inPeriod(period, e));
  return { rows, partial: missesEntries(period, rows, nextId) };
}

function missesEntries(period: BookPeriod, rows: readonly BookEntry[], nextId: number): boolean {
  if (period.fromId === undefined) return false;
  const last = period.toId ?? nextId;
  const ids = new Set<number>();
  for (const e of rows) if (e.id !== undefined) ids.add(e.id);
  return ids.size < last - period.fromId;
}
