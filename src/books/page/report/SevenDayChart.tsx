import type { DayResult } from '../../../world';
import { shortMoney } from '../money';
import { pageColours } from '../../../ui';
import { reportTexts as T } from '../texts';

const W = 300;
const H = 94;
const DAYS = 7;

/** Where the bars stand and how tall they may grow, by what the days hold. */
function baseline(days: readonly DayResult[]): { base: number; reach: number } {
  const gains = days.some((d) => d.profit >= 0);
  const losses = days.some((d) => d.profit < 0);
  if (gains && losses) return { base: 46, reach: 20 };
  return losses ? { base: 14, reach: 52 } : { base: 78, reach: 52 };
}

/** The profit of the last seven closed days side by side, profits up and losses down. */
export function SevenDayChart({ results }: { results: readonly DayResult[] }) {
  const days = results.slice(-DAYS);
  const slot = W / days.length;
  const { base, reach } = baseline(days);
  const largest = Math.max(1, ...days.map((d) => Math.abs(d.profit)));
  return (
    <svg viewBox={`0 0 ${W} ${H}`} width="100%" role="img" aria-label={T.sevenDays}>
      <line x1={0} x2={W} y1={base} y2={base} stroke={pageColours.line} />
      {days.map((d, i) => {
        const gain = d.profit >= 0;
        const h = Math.max(1.5, (Math.abs(d.profit) / largest) * reach);
        const newest = i === days.length - 1;
        const cx = (i + 0.5) * slot;
        return (
          <g key={d.day} opacity={newest ? 1 : 0.8} fontWeight={newest ? 700 : 500}>
            <rect x={i * slot + 0.18 * slot} width={0.64 * slot} y={gain ? base - h : base} height={h} rx={2} fill={gain ? pageColours.green : pageColours.red} />
            <text x={cx} y={gain ? base - h - 2 : base + h + 8} fontSize={8} textAnchor="middle" fill={gain ? pageColours.green : pageColours.red}>
              {shortMoney(d.profit)}
            </text>
            <text x={cx} y={H - 1} fontSize={8.5} textAnchor="middle" fill={pageColours.muted}>
              {T.dayLabel(d.day)}
            </text>
          </g>
        );
      })}
    </svg>
  );
}
