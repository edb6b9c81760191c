import { useState } from 'react';
import { Card } from '../kit/Card';
import { EntryCard } from '../kit/EntryCard';
import { money } from '../money';
import { bookTexts as T } from '../texts';
import type { BookEntry } from './periodRows';

/** Entries each press of "Xem thêm" adds. */
export const ROWS_PER_PRESS = 300;

/** The general journal of a period: its entries newest first, 300 at a time, and the totals. */
export function JournalBook({ rows, footnote }: { rows: readonly BookEntry[]; footnote?: string }) {
  const [shown, setShown] = useState(ROWS_PER_PRESS);
  const entries = rows.filter((e) => e.dr && e.cr);
  const total = entries.reduce((sum, e) => sum + e.amount, 0);
  const newest = entries.slice(-shown).reverse();
  const older = entries.length - newest.length;
  return (
    <Card title={T.journalTitle} tag={T.journalForm}>
      {entries.length === 0 ? (
        <div className="empty">{T.noEntries}</div>
      ) : (
        <>
          {newest.map((e, i) => (
            <EntryCard key={e.id ?? `n${i}`} entry={e} />
          ))}
          {older > 0 && (
            <button type="button" className="more" onClick={() => setShown(shown + ROWS_PER_PRESS)}>
              {T.moreEntries(older)}
            </button>
          )}
          <div className="foot">
            <span>{T.journalTotal(entries.length)}</span>
            <span>{T.bothSides(money(total))}</span>
          </div>
        </>
      )}
      {footnote && <div className="note">{footnote}</div>}
    </Card>
  );
}
