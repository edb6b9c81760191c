// Which lot the inspectors look at, what a fine costs, and the morning's
// planning that starts the rumour.

import { roundHalfUp } from '../../../shared';
import { clamp } from '../../core/clamp';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Slot } from '../../records';
import { accountBalance } from '../books';
import { inspectTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** The lot under inspection, else the first food stall at tier 3 or up, or null. */
    inspectTarget(): Slot | null;
    /** Sales revenue of the last seven days, today's running sales included. */
    revenue7(): number;
    /** The fine of that violation (1, 2, 3). */
    inspectFine(strike: number): number;
    /** Once at each day's start, before the takeover and lease steps. */
    inspectDay(): void;
  }
}

const INSPECTED_TIER = 3;
const WEEK = 7;

/** Index of a violation (1, 2, 3) into the fine tables; later ones are fined as the third. */
export function fineStep(strike: number): number {
  return clamp(strike - 1, 0, Sim.INSPECT.fixed.length - 1);
}

simMethods({
  inspectTarget(): Slot | null {
    const visit = this.inspectVisit;
    if (visit) return this.slots[visit.slot] ?? null;
    return this.ownedSlots.find((s) => !s.setup && s.tier >= INSPECTED_TIER && !this.isRetail(s)) ?? null;
  },

  revenue7(): number {
    const from = this.day - WEEK;
    let sum = 0;
    for (const d of this.books.days) if (d.day > from) sum += d.revenue;
    return roundHalfUp(sum + Math.max(0, accountBalance(this.books, '511')));
  },

  inspectFine(strike: number): number {
    const i = fineStep(strike);
    return roundHalfUp(Sim.INSPECT.fixed[i] + Sim.INSPECT.pct[i] * this.revenue7());
  },

  inspectDay(): void {
    if (this.demo || this.prologue) return;
    if (this.hasAttp()) {
      this.inspect = null;
      return;
    }
    if (this.inspect || !this.attpClassOpen || !this.inspectTarget()) return;
    this.inspect = { next: this.day + Sim.INSPECT.first, strikes: 0 };
    this.emit('game', 'secretDone', 0, { story: 'inspect', text: T.rumour });
  },
});
