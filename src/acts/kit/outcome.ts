import type { ActRow } from '../types';
import { pickLine } from './shaping';

/**
 * The line of an act whose run's random number also decides its outcome:
 * above `above` the row's lines, else its other lines. The line is picked by
 * the same r as every other act's line, so one run always says one line.
 */
export function outcomeLine(r: number, above: number, row: ActRow): string {
  const list = (r > above ? row.lines : row.linesElse) ?? [];
  return list.length > 0 ? pickLine({ r }, list) : '';
}
