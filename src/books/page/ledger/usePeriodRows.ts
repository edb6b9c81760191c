import { useEffect, useMemo, useState } from 'react';
import { queryArchive } from '../../../platform/store';
import type { LedgerView } from '../booksView';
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
export function usePeriodRows({ archive, memory, nextId }: LedgerView, period: BookPeriod): PeriodRows | null {
  const request = `${period.k}:${period.from}:${period.to}:${nextId}`;
  const [answer, setAnswer] = useState<Answer | null>(null);
  useEffect(() => {
    let current = true;
    const settle = (rows: readonly BookEntry[] | null) => {
      if (current) setAnswer({ request, rows });
    };
    queryArchive(archive, period.from - 1, period.to).then(settle, () => settle(null));
    return () => {
      current = false;
    };
  }, [archive, request]);
  return useMemo(
    () => (answer && answer.request === request ? periodRows(period, memory, answer.rows, nextId) : null),
    [answer, request, memory, period, nextId],
  );
}
