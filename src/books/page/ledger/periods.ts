// The accounting periods the books can be read by: the open one first, then
// the closed ones, newest first, as far back as the journal archive keeps
// whole periods.

import { keptDays } from '../../../platform/store';
import type { ClosedPeriod, OpenPeriod } from '../../../world';
import { bookTexts } from '../texts';

export interface BookPeriod {
  k: number;
  from: number;
  to: number;
  /** Opening raw balances. */
  bal: Record<string, number>;
  /** Closing raw balances, null for the open period. */
  close: Record<string, number> | null;
  fromId: number | undefined;
  /** Absent for the open period. */
  toId?: number;
  label: string;
}

/**
 * The periods to offer. A closed period is offered only while the archive
 * still keeps every day its entries are asked for (one before its first
 * day to its last): an older one would show part of its entries as if whole.
 */
export function periodList(open: OpenPeriod, closed: readonly ClosedPeriod[], today: number, keep = keptDays): BookPeriod[] {
  const list: BookPeriod[] = [
    { k: open.k, from: open.from, to: today, bal: open.bal, close: null, fromId: open.fromId, label: bookTexts.openPeriod(open.k, open.from) },
  ];
  for (let i = closed.length - 1; i >= 0; i--) {
    const p = closed[i];
    if (p.from - 1 <= today - keep) break;
    list.push({ ...p, label: bookTexts.closedPeriod(p.k, p.from, p.to) });
  }
  return list;
}
