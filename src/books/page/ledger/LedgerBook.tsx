import { useState } from 'react';
import { chartOfAccounts, type Account } from '../../../world';
import { Card } from '../kit/Card';
import { entryTexts, bookTexts as T } from '../texts';
import { money } from '../money';
import { accountLedger, balanceText, type Balances } from './ledgerAccounts';
import { ROWS_PER_PRESS } from './JournalBook';
import type { BookEntry } from './periodRows';
import type { BookPeriod } from './periods';

export interface LedgerBookProps {
  /** The books' balances now. */
  balances: Balances;
  period: BookPeriod;
  accounts: readonly Account[];
  rows: readonly BookEntry[];
  /** The period's rows are whole, so its own opening balances hold. */
  whole: boolean;
  /** The account shown. */
  code: string;
  onChoose(code: string): void;
  footnote?: string;
}

/** The general ledger of one account over a period, from its opening to its closing balance. */
export function LedgerBook({ balances, period, accounts, rows, whole, code, onChoose, footnote }: LedgerBookProps) {
  const [shown, setShown] = useState(ROWS_PER_PRESS);
  const book = accountLedger(balances, period, code, rows, whole);
  const first = book.rows.slice(0, shown);
  const more = book.rows.length - first.length;
  return (
    <Card title={T.ledgerTitle(code)} tag={T.ledgerForm}>
      <div className="sub">{chartOfAccounts.get(code)?.name}</div>
      <select
        className="account"
        aria-label={T.ledgerTitle(code)}
        value={code}
        onChange={(event) => {
          onChoose(event.target.value);
          setShown(ROWS_PER_PRESS);
        }}
      >
        {accounts.map((a) => (
          <option key={a.code} value={a.code}>
            {T.accountOption(a.code, a.name)}
          </option>
        ))}
      </select>
      <table className="ledger">
        <colgroup>
          <col style={{ width: '21%' }} />
          <col />
          <col style={{ width: '13%' }} />
          <col style={{ width: '15%' }} />
          <col style={{ width: '15%' }} />
        </colgroup>
        <thead>
          <tr>
            {T.columns.map((name, i) => (
              <th key={name} className={i >= 3 ? 'num' : undefined}>
                {name}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          <tr className="total opening">
            <td colSpan={3}>{T.openingRow}</td>
            <td colSpan={2} className="num">
              {balanceText(book.opening)}
            </td>
          </tr>
          {first.map((e, i) => {
            const debit = e.dr === code;
            return (
              <tr key={e.id ?? `n${i}`}>
                <td>
                  <div className="bold">{e.doc || entryTexts.noDoc}</div>
                  <div className="when">{entryTexts.at(e.day, e.hour)}</div>
                </td>
                <td>
                  {e.text}
                  {e.qty ? entryTexts.qty(e.qty) : ''}
                </td>
                <td>{debit ? e.cr : e.dr}</td>
                <td className="num red">{debit ? money(e.amount) : ''}</td>
                <td className="num green">{debit ? '' : money(e.amount)}</td>
              </tr>
            );
          })}
          {more > 0 && (
            <tr>
              <td colSpan={5}>
                <button type="button" className="more" onClick={() => setShown(shown + ROWS_PER_PRESS)}>
                  {T.moreRows(more)}
                </button>
              </td>
            </tr>
          )}
          <tr className="total">
            <td colSpan={3}>{T.totalRow}</td>
            <td className="num red">{money(book.debit)}</td>
            <td className="num green">{money(book.credit)}</td>
          </tr>
          <tr className="total closing">
            <td colSpan={3}>{T.closingRow}</td>
            <td colSpan={2} className="num">
              {balanceText(book.closing)}
            </td>
          </tr>
        </tbody>
      </table>
      {footnote && <div className="note">{footnote}</div>}
    </Card>
  );
}
