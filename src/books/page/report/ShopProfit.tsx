import type { ShopDayProfit } from '../../../world';
import { shortMoney, signed } from '../money';
import { pageColours } from '../../../ui';
import { reportTexts as T } from '../texts';
import { shopNames } from './shopNames';

const W = 300;
const SLOTS = 7;
const SLOT = W / SLOTS;
const BAR_AREA = 54;
const TOP = 12;
const LOSS_ROOM = 9;
const FOOT = 14;

interface ShopBlock {
  key: string;
  total: number;
  cells: Array<{ day: number; live: boolean; p: number; c: number } | null>;
}

function blocks(chart: readonly ShopDayProfit[]): ShopBlock[] {
  const keys = new Set<string>();
  for (const day of chart) for (const key of Object.keys(day.v)) keys.add(key);
  return [...keys]
    .map((key) => {
      const cells = chart.map((day) => (day.v[key] ? { day: day.day, live: day.live === true, ...day.v[key] } : null));
      return { key, cells, total: cells.reduce((sum, cell) => sum + (cell?.p ?? 0), 0) };
    })
    .sort((a, b) => b.total - a.total);
}

function ShopChart({ block, chart }: { block: ShopBlock; chart: readonly ShopDayProfit[] }) {
  const cells = block.cells;
  const P = Math.max(1, ...cells.map((c) => Math.max(c?.p ?? 0, c?.c ?? 0)));
  const L = Math.max(0, ...cells.map((c) => -(c?.p ?? 0)));
  const a = BAR_AREA / (P + L);
  const base = TOP + P * a;
  const height = 66 + (L > 0 ? LOSS_ROOM : 0) + FOOT;
  const dots = cells.flatMap((c, i) => (c ? [{ x: (i + 0.5) * SLOT, y: base - c.c * a }] : []));
  return (
    <svg viewBox={`0 0 ${W} ${height}`} width="100%" role="img">
      <line x1={0} x2={W} y1={base} y2={base} stroke={pageColours.line} />
      {cells.map((c, i) => {
        const day = chart[i];
        const cx = (i + 0.5) * SLOT;
        const foot = (
          <text key={`f${i}`} x={cx} y={height - 3} fontSize={8} textAnchor="middle" fill={pageColours.muted} fontWeight={day.live ? 700 : 500}>
            {day.live ? T.liveDay : T.dayLabel(day.day)}
          </text>
        );
        if (!c) return foot;
        const gain = c.p >= 0;
        const h = Math.max(1.2, Math.abs(c.p) * a);
        return (
          <g key={i} opacity={c.live ? 0.7 : 1}>
            <rect x={cx - 0.28 * SLOT} width={0.56 * SLOT} y={gain ? base - h : base} height={h} rx={2} fill={gain ? pageColours.green : pageColours.red} />
            <text x={cx} y={gain ? base - h - 2 : base + h + 8} fontSize={7.5} textAnchor="middle" fill={gain ? pageColours.green : pageColours.red}>
              {shortMoney(c.p)}
            </text>
            {foot}
          </g>
        );
      })}
      {dots.length >= 2 && (
        <polyline points={dots.map((d) => `${d.x},${d.y}`).join(' ')} fill="none" stroke={pageColours.brown} strokeWidth={1.4} strokeDasharray="3 2" />
      )}
      {dots.map((d, i) => (
        <circle key={i} cx={d.x} cy={d.y} r={1.8} fill={pageColours.brown} />
      ))}
    </svg>
  );
}

/** Profit per shop over the last seven days, one small chart each, the best first. */
export function ShopProfit({ chart }: { chart: readonly ShopDayProfit[] }) {
  const list = blocks(chart);
  if (list.length === 0) return <div className="empty">{T.noShops}</div>;
  const names = shopNames(list.map((b) => b.key));
  return (
    <>
      <div className="muted">
        <span className="swatch" style={{ background: pageColours.green }} />
        {T.legendProfit}{' '}
        <span className="swatch" style={{ background: pageColours.red }} />
        {T.legendLoss}{' '}
        <svg width={18} height={8} style={{ marginRight: 5 }}>
          <line x1={0} x2={18} y1={4} y2={4} stroke={pageColours.brown} strokeWidth={1.4} strokeDasharray="3 2" />
        </svg>
        {T.legendCost}
      </div>
      {list.map((block) => (
        <div key={block.key} className="shop">
          <div className="row">
            <span className="bold">{names.get(block.key)}</span>
            <span className={block.total >= 0 ? 'bold green' : 'bold red'}>{signed(block.total)}</span>
          </div>
          <ShopChart block={block} chart={chart} />
        </div>
      ))}
    </>
  );
}
