import type { Sim } from '../../Sim';
import { circleMetas } from './generateCircles';
import { isLetIn } from './standing';

/**
 * Lets the player in with the circle's member not yet open whose depth is
 * closest to the depth asked (the lowest id on ties), introduced by the
 * sponsor; that member's id, or null when every member is open already.
 */
export function openClosest(sim: Sim, circle: string, depth: number, sponsor: number): number | null {
  let best: { rid: number; gap: number } | null = null;
  for (const meta of circleMetas(sim.circles)) {
    if (meta.circle !== circle || isLetIn(sim, meta.rid)) continue;
    const gap = Math.abs(meta.depth - depth);
    if (!best || gap < best.gap || (gap === best.gap && meta.rid < best.rid)) best = { rid: meta.rid, gap };
  }
  if (!best) return null;
  sim.circleOpenUp(best.rid, [sponsor]);
  return best.rid;
}
