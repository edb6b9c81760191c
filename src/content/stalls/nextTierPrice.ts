import { roundHalfUp } from '../../shared';
import { stallCatalog } from '../catalogs';
import { nextTier } from './growthTiers';

/** Price (k) of upgrading a stall kind from its tier to the next; dearer kinds pay more. Null at the top. */
export function nextTierPrice(stallId: string, tier: number): number | null {
  const next = nextTier(tier);
  if (!next) return null;
  return roundHalfUp(next.cost * (1 + stallCatalog.get(stallId).baseCost / 250));
}
