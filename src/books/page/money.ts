// The Books page's money formats. Amounts are thousands of dong.

import { formatK, roundHalfUp } from '../../shared';

const MINUS = '\u2212';
const MILLION = 1000;
/** From this many millions the short form drops its decimal. */
const WHOLE_MILLIONS = 10_000;

const oneDecimal = new Intl.NumberFormat('vi-VN', { maximumFractionDigits: 1 });
const noDecimal = new Intl.NumberFormat('vi-VN', { maximumFractionDigits: 0 });

/** Whole thousands with vi-VN grouping: 1234.4 → "1.234k". */
export const money = formatK;

/** "+" or "−" before the money of the size; nothing for an amount that rounds to 0. */
export function signed(v: number): string {
  const r = roundHalfUp(v);
  return `${r > 0 ? '+' : r < 0 ? MINUS : ''}${money(Math.abs(v))}`;
}

/** Millions ("tr") from 1,000k on, else thousands; always signed: 1250 → "+1,3tr", −40 → "−40k". */
export function shortMoney(v: number): string {
  const size = Math.abs(v);
  const sign = v < 0 ? MINUS : '+';
  if (size < MILLION) return `${sign}${roundHalfUp(size)}k`;
  const millions = size / MILLION;
  return `${sign}${(size >= WHOLE_MILLIONS ? noDecimal : oneDecimal).format(millions)}tr`;
}

/** A price with at most one decimal: 7.5 → "7,5k". */
export function priceK(v: number): string {
  return `${oneDecimal.format(v)}k`;
}
