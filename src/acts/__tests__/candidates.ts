import { actFits } from '../ActPlayer';
import { actsFor } from '../registry';
import type { ActContext } from '../types';
import { testContext } from './actFixture';

/** The ids of a kind's acts that may start at this hour, rain and tier, before the recent list. */
export function candidates(kind: string, hour: number, rain = 0, tier = 1): string[] {
  const ctx: ActContext = testContext({ hour, rain, tier });
  return actsFor(kind)
    .filter((act) => actFits(act, ctx))
    .map((act) => act.id);
}

/** The registered act of this id. */
export function actOf(id: string) {
  const act = actsFor(id.split('.')[0]).find((a) => a.id === id);
  if (!act) throw new Error(`no act ${id}`);
  return act;
}
