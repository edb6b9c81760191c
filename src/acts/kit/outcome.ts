import type { ActRow } from '../types';
import { pickFrom } from './shaping';

/**
 * The line of an act whose run's random number also decides its outcome:
 * above `above` the row's lines, else its other lines, each picked by where
 * r falls inside its own band so that every line of either list can come.
 */
export function outcomeLine(r: number, above: number, row: ActRow): string {
  const won = r > above;
  const list = (won ? row.lines : row.linesElse) ?? [];
  const u = won ? (r - above) / (1 - above) : r / above;
  return list.length > 0 ? pickFrom(u, list) : '';
}
