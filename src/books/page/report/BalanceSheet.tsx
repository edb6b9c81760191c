import { money } from '../money';
import { colours } from '../pageStyle';
import { reportTexts as T } from '../texts';
import type { ChartRow, SheetSides } from './reportFigures';

const COLUMN_W = 38;
const COLUMN_H = 96;

const positive = (rows: readonly ChartRow[]) => rows.filter((r) => r.value > 0);
const total = (rows: readonly ChartRow[]) => positive(rows).reduce((sum, r) => sum + r.value, 0);

function Column({ label, rows, scale }: { label: string; rows: readonly ChartRow[]; scale: number }) {
  return (
    <div className="sheet-column" style={{ textAlign: 'center' }}>
      <div
        style={{ width: COLUMN_W, height: COLUMN_H, display: 'flex', flexDirection: 'column-reverse', background: colours.head, borderRadius: 6, overflow: 'hidden', margin: '0 auto' }}
      >
        {positive(rows).map((r) => (
          <div key={r.code} title={r.label} style={{ height: `${(r.value / scale) * 100}%`, background: r.colour }} />
        ))}
      </div>
      <div className="bold">{label}</div>
      <div className="muted">{money(total(rows))}</div>
    </div>
  );
}

function Legend({ rows }: { rows: readonly ChartRow[] }) {
  return rows.map((r) => (
    <div key={r.code} className="row">
      <span>
        <span className="swatch" style={{ background: r.colour }} />
        <span className="code">{r.code}</span> {r.label}
      </span>
      <span className="num">{money(r.value)}</span>
    </div>
  ));
}

/** Two stacked columns, what the business holds and where it came from, with the rows beside them. */
export function BalanceSheet({ sides }: { sides: SheetSides }) {
  const scale = Math.max(1, total(sides.assets), total(sides.sources));
  return (
    <div style={{ display: 'flex', gap: 12, alignItems: 'flex-start' }}>
      <Column label={T.assets} rows={sides.assets} scale={scale} />
      <Column label={T.sources} rows={sides.sources} scale={scale} />
      <div style={{ flex: 1, minWidth: 0 }}>
        <Legend rows={sides.assets} />
        <div className="sum" />
        <Legend rows={sides.sources} />
      </div>
    </div>
  );
}
