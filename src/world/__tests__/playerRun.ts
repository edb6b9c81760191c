// What the long runs of a player's business share: the player's own routine
// at a stall, and the check of every day's books at its summary.

import { vi } from 'vitest';
import { checkBooks, type Sim } from '../index';

export { tendStall } from './tendStall';

/**
 * A check to call at each day's summary: what the books disagree with the
 * world, and any correction the reconciliation (which the self-repair runs
 * every 5 s) made since the last call, so that a drift is not put right unseen.
 */
export function dailyBookCheck(sim: Sim): () => string[] {
  const reconcile = vi.spyOn(sim, 'reconcileBooks');
  return () => {
    const problems = checkBooks(sim.books, sim.ledger, sim).map((p) => `day ${sim.day}: ${p}`);
    const corrections = reconcile.mock.results.reduce((sum, r) => sum + (r.value as number), 0);
    if (corrections > 0) problems.push(`day ${sim.day}: ${corrections} corrections by the reconciliation`);
    reconcile.mockClear();
    return problems;
  };
}
