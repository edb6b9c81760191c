import { chartOfAccounts } from '../../../world';
import type { BookEntry } from '../ledger/periodRows';
import { money } from '../money';
import { entryTexts as T } from '../texts';

const accountName = (code: string) => chartOfAccounts.get(code)?.name ?? '';

/** One journal entry: its document, text, quantity, maker and time, then its debit and credit lines. */
export function EntryCard({ entry }: { entry: BookEntry }) {
  return (
    <div className="entry">
      <div className="entry-head">
        <span className="doc">{entry.doc || T.noDoc}</span>
        <span className="entry-text">
          {entry.text}
          {entry.qty ? T.qty(entry.qty) : ''}
          {entry.by && <span className="blue">{T.by(entry.by)}</span>}
        </span>
        <span className="when">{T.at(entry.day, entry.hour)}</span>
      </div>
      {entry.dr && entry.cr ? (
        <>
          <div className="leg">
            <span className="side dr">{T.debit}</span>
            <span className="bold">{entry.dr}</span>
            <span className="name">{accountName(entry.dr)}</span>
            <span className="num">{money(entry.amount)}</span>
          </div>
          <div className="leg cr">
            <span className="side cr">{T.credit}</span>
            <span className="bold">{entry.cr}</span>
            <span className="name">{accountName(entry.cr)}</span>
          </div>
        </>
      ) : (
        <div className="leg">
          <span className={entry.kind === 'thu' ? 'green bold' : 'red bold'}>{entry.kind === 'thu' ? '+' : '−'}</span>
          <span className="num">{money(entry.amount)}</span>
        </div>
      )}
    </div>
  );
}
