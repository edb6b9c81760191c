import { Sim } from '../../../world';
import type { TaxRecord } from '../../../world/business/taxes';
import { Card } from '../kit/Card';
import { money } from '../money';
import { pageColours } from '../../../ui';
import { debtTexts as T } from '../texts';

const SHOWN = 8;
const AREA = 76;
const TALLEST = 60;
const partColours = [pageColours.gold, pageColours.brown, pageColours.blue, pageColours.red] as const;

/** The tax payments made: a stacked column each and a table, newest first. */
export function TaxHistory({ history }: { history: readonly TaxRecord[] }) {
  const totalOf = (r: TaxRecord) => r.vat + r.cit + r.pit + r.late;
  const all = history.reduce((sum, r) => sum + totalOf(r), 0);
  if (history.length === 0) {
    return (
      <Card title={T.history} tag={T.neverPaid}>
        <div className="empty">{T.firstPayment(Sim.TAX_PERIOD)}</div>
      </Card>
    );
  }
  const last = history.slice(-SHOWN);
  const largest = Math.max(1, ...last.map(totalOf));
  return (
    <Card title={T.history} tag={T.historyTag(history.length, money(all))}>
      <div style={{ display: 'flex', gap: 8, alignItems: 'flex-end', height: AREA }}>
        {last.map((r, i) => {
          const total = totalOf(r);
          const parts = [r.vat, r.cit, r.pit, r.late];
          return (
            <div key={i} style={{ flex: '0 0 34px', textAlign: 'center' }}>
              <div style={{ height: (total / largest) * TALLEST, display: 'flex', flexDirection: 'column-reverse', borderRadius: 4, overflow: 'hidden' }}>
                {parts.map((v, p) => (
                  <div key={p} style={{ height: `${total > 0 ? (v / total) * 100 : 0}%`, background: partColours[p] }} />
                ))}
              </div>
              <div className="muted" style={{ fontSize: 11 }}>
                {T.month(r.k)}
              </div>
            </div>
          );
        })}
      </div>
      <div className="muted" style={{ margin: '4px 0 6px' }}>
        {T.historyParts.map((name, p) => (
          <span key={name} style={{ marginRight: 10 }}>
            <span className="swatch" style={{ background: partColours[p] }} />
            {name}
          </span>
        ))}
      </div>
      <table>
        <thead>
          <tr>
            {T.historyColumns.map((name, i) => (
              <th key={name} className={i >= 2 ? 'num' : undefined}>
                {name}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {[...history].reverse().map((r, i) => (
            <tr key={i}>
              <td>{r.k}</td>
              <td>{T.dayLabel(r.day)}</td>
              <td className="num">{money(r.vat)}</td>
              <td className="num">{money(r.cit)}</td>
              <td className="num">{money(r.pit)}</td>
              <td className={r.late > 0 ? 'num red' : 'num'}>{r.late > 0 ? T.lateCell(money(r.late), r.lateDays) : T.none}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </Card>
  );
}
