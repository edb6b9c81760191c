import { useState } from 'react';
import type { CashFlowDay } from '../../../world';
import { Card } from '../kit/Card';
import { money } from '../money';
import { pageColours } from '../../../ui';
import { reportTexts as T } from '../texts';
import { flowsBySource } from './reportFigures';

/** Cells smaller than this show no amount. */
const SHOWN = 0.5;

function Amounts({ inflow, outflow }: { inflow: number; outflow: number }) {
  return (
    <span className="num right">
      {inflow >= SHOWN && <span className="green">+{money(inflow)} </span>}
      {outflow >= SHOWN && <span className="red">−{money(outflow)}</span>}
    </span>
  );
}

/** Cash in and out by where it came from or went, over one, seven or thirty days. */
export function FlowsBySource({ days, today }: { days: readonly CashFlowDay[]; today: number }) {
  const [range, setRange] = useState(1);
  const flows = flowsBySource(days, today, range);
  const max = Math.max(1, ...flows.flatMap((f) => [f.inflow, f.outflow]));
  const bar = (v: number, colour: string) => (
    <span className="fill" style={{ display: 'block', width: `${(v / max) * 50}%`, background: colour, height: 5 }} />
  );
  return (
    <Card title={T.bySource} tag={range === 1 ? T.todayTag : T.rangeTag(range)}>
      <div className="pills">
        {T.ranges.map(([days, label]) => (
          <button key={days} type="button" className={days === range ? 'pill on' : 'pill'} onClick={() => setRange(days)}>
            {label}
          </button>
        ))}
      </div>
      {flows.length === 0 && <div className="empty">{T.noFlows}</div>}
      {flows.map((f) => (
        <div key={f.group} className="flow">
          <div className="row">
            <span>{f.label}</span>
            <Amounts inflow={f.inflow} outflow={f.outflow} />
          </div>
          <div className="flow-bars">
            {bar(f.inflow, pageColours.green)}
            {bar(f.outflow, pageColours.red)}
          </div>
          {f.parts.map((part) => (
            <div key={part.name} className="row muted" style={{ paddingLeft: 14 }}>
              <span>{part.name}</span>
              <Amounts inflow={part.inflow} outflow={part.outflow} />
            </div>
          ))}
        </div>
      ))}
    </Card>
  );
}
