import { money } from '../money';
import { pageColours } from '../../../ui';
import { reportTexts as T } from '../texts';
import type { ChartRow, SheetSides } from './reportFigures';

const COLUMN_W = 38;
const COLUMN_H = 96;

const positive = (rows: readonly ChartRow[]) => rows.filter((r) => r.value > 0);
const negative = (rows: readonly ChartRow[]) => rows.filter((r) => r.value < 0);
const height = (rows: readonly ChartRow[]) => rows.reduce((sum, r) => sum + Math.abs(r.value), 0);
/** A row that lowers its own side, drawn striped on the other side's column. */
const striped = (colour: string) => `repeating-linear-gradient(135deg, ${colour} 0 4px, ${pageColours.paper} 4px 7px)`;

interface ColumnProps {
  label: string;
  total: number;
  own: readonly ChartRow[];
  /** Negative rows of the other side: a loss stands where the assets fall short of the sources. */
  carried: readonly ChartRow[];
  scale: number;
}

function Column({ label, total, own, carried, scale }: ColumnProps) {
  const segment = (r: ChartRow, background: string) => (
    <div key={r.code} title={r.label} style={{ height: `${(Math.abs(r.value) / scale) * 100}%`, background }} />
  );
  return (
    <div className="sheet-column" style={{ textAlign: 'center' }}>
      <div
        style={{ width: COLUMN_W, height: COLUMN_H, display: 'flex', flexDirection: 'column-reverse', background: pageColours.head, borderRadius: 6, overflow: 'hidden', margin: '0 auto' }}
      >
        {own.map((r) => segment(r, r.colour))}
        {carried.map((r) => segment(r, striped(r.colour)))}
      </div>
      <div className="bold">{label}</div>
      <div className="muted sheet-total">{money(total)}</div>
    </div>
  );
}

function Legend({ rows }: { rows: readonly ChartRow[] }) {
  return rows.map((r) => (
    <div key={r.code} className="row">
      <span>
        <span className="swatch" style={{ background: r.value < 0 ? striped(r.colour) : r.colour }} />
        <span className="code">{r.code}</span> {r.label}
      </span>
      <span className={r.value < 0 ? 'num red' : 'num'}>{money(r.value)}</span>
    </div>
  ));
}

/** Two stacked columns, what the business holds and where it came from, with the rows beside them. */
export function BalanceSheet({ sides }: { sides: SheetSides }) {
  const { assets, sources, totals } = sides;
  const assetBars = [positive(assets), negative(sources)] as const;
  const sourceBars = [positive(sources), negative(assets)] as const;
  const scale = Math.max(1, height([...assetBars[0], ...assetBars[1]]), height([...sourceBars[0], ...sourceBars[1]]));
  return (
    <div style={{ display: 'flex', gap: 12, alignItems: 'flex-start' }}>
      <Column label={T.assets} total={totals.assets} own={assetBars[0]} carried={assetBars[1]} scale={scale} />
      <Column label={T.sources} total={totals.sources} own={sourceBars[0]} carried={sourceBars[1]} scale={scale} />
      <div style={{ flex: 1, minWidth: 0 }}>
        <Legend rows={assets} />
        <div className="sum" />
        <Legend rows={sources} />
      </div>
    </div>
  );
}
