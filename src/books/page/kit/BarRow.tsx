import type { ReactNode } from 'react';
import { money, signed } from '../money';

export interface BarRowProps {
  code?: string;
  label: string;
  /** Shown after the label in grey, after " · ". */
  note?: string;
  value: number;
  /** The size that fills the whole bar. */
  max: number;
  colour: string;
  /** Plain rows show money; the others a sign before it. */
  plain?: boolean;
  bold?: boolean;
  /** The value's colour when not the bar's. */
  valueColour?: string;
}

/** One row of a bar chart: code, label, a bar of the value's share of the scale, and the value. */
export function BarRow({ code, label, note, value, max, colour, plain, bold, valueColour }: BarRowProps) {
  const width = Math.min(100, (Math.abs(value) / max) * 100);
  return (
    <>
      <span className="code">{code}</span>
      <span className={bold ? 'bold' : undefined}>
        {label}
        {note && <span className="muted"> · {note}</span>}
      </span>
      <span className="track">
        <span className="fill" style={{ display: 'block', width: `${width}%`, background: colour }} />
      </span>
      <span className="num right" style={bold ? { color: valueColour ?? colour, fontWeight: 700 } : undefined}>
        {plain ? money(value) : signed(value)}
      </span>
    </>
  );
}

/** The grid the bar rows of one chart line up in. */
export function Bars({ children, sum }: { children: ReactNode; sum?: boolean }) {
  return <div className={sum ? 'bars sum' : 'bars'}>{children}</div>;
}
