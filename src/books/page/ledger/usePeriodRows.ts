import { useEffect, useMemo, useState } from 'react';
import { queryArchive } from '../../../platform/store';
import type { Sim } from '../../../world';
import { periodRows, type BookEntry, type PeriodRows } from './periodRows';
import type { BookPeriod } from './periods';

interface Answer {
  request: string;
  rows: readonly BookEntry[] | null;
}

/**
 * The period's rows once the journal archive answered, null until then. The
 * archive is asked once per period and state of the books (period, first and
 * last day, the books' last id); an answer to an older question is dropped.
 */
export function usePeriodRows(sim: Sim, period: BookPeriod): PeriodRows | null {
  const nextId = sim.books.nextId ?? 0;
  const request = `${period.k}:${period.from}:${period.to}:${nextId}`;
  const [answer, setAnswer] = useState<Answer | null>(null);
  useEffect(() => {
    let current = true;
    const settle = (rows: readonly BookEntry[] | null) => {
      if (current) setAnswer({ request, rows });
    };
    queryArchive(sim.bookGid(), period.from - 1, period.to).then(settle, () => settle(null));
    return () => {
      current = false;
    };
  }, [sim, request]);
  return useMemo(
    () => (answer && answer.request === request ? periodRows(period, sim.ledger, answer.rows, nextId) : null),
    [answer, request, sim, period, nextId],
  );
}
