import { formatK } from '../../shared';
import { parseOrNull } from '../store';

/** "ngày D · Ck" of a save text, or null when it is not a save. */
export function saveSummary(save: { day: number; coins: number } | string | null): string | null {
  const data = typeof save === 'string' ? (parseOrNull(save) as { day?: unknown; coins?: unknown } | null) : save;
  if (!data || typeof data !== 'object') return null;
  return `ngày ${Number(data.day) || 0} · ${formatK(Number(data.coins) || 0)}`;
}
