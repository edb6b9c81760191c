import { useState } from 'react';
import type { Account } from '../../../world';
import type { LedgerView } from '../booksView';
import { bookTexts as T } from '../texts';
import { JournalBook } from './JournalBook';
import { LedgerBook } from './LedgerBook';
import { usePeriodRows } from './usePeriodRows';

type Book = 'journal' | 'ledger';

/** The account the ledger opens at: the chosen one while listed, else cash, else the first listed. */
function shownAccount(accounts: readonly Account[], chosen: string | null): string {
  const listed = (code: string | null) => code !== null && accounts.some((a) => a.code === code);
  if (listed(chosen)) return chosen!;
  return listed('111') ? '111' : (accounts[0]?.code ?? '111');
}

/** The accounting books: the general journal and the general ledger of a chosen period. */
export function AccountingTab({ ledger }: { ledger: LedgerView }) {
  const [book, setBook] = useState<Book>('journal');
  const [periodIndex, setPeriodIndex] = useState(0);
  const [chosen, setChosen] = useState<string | null>(null);
  const { periods, accounts } = ledger;
  const index = Math.min(periodIndex, periods.length - 1);
  const period = periods[index];
  const answer = usePeriodRows(ledger, period);
  const footnote = answer?.partial ? T.archiveDown : undefined;
  return (
    <>
      <div className="pills" role="tablist">
        {(['journal', 'ledger'] as const).map((id) => (
          <button key={id} type="button" role="tab" aria-selected={book === id} className={book === id ? 'pill on' : 'pill'} onClick={() => setBook(id)}>
            {id === 'journal' ? T.journalTab : T.ledgerTab}
          </button>
        ))}
      </div>
      <select className="period" aria-label={periods[index].label} value={index} onChange={(event) => setPeriodIndex(Number(event.target.value))}>
        {periods.map((p, i) => (
          <option key={`${p.k}-${p.from}`} value={i}>
            {p.label}
          </option>
        ))}
      </select>
      {answer === null ? (
        <div className="card empty">{T.opening}</div>
      ) : book === 'journal' ? (
        <JournalBook key={index} rows={answer.rows} footnote={footnote} />
      ) : (
        <LedgerBook
          key={index}
          balances={ledger.balances}
          period={period}
          accounts={accounts}
          rows={answer.rows}
          whole={!answer.partial}
          code={shownAccount(accounts, chosen)}
          onChoose={setChosen}
          footnote={footnote}
        />
      )}
    </>
  );
}
