import { stallCatalog } from '../content/catalogs';
import { nextTier } from '../content/stalls/growthTiers';
import { roundHalfUp } from './roundHalfUp';

/**
 * Price (k) of upgrading a stall kind from its tier to the next; dearer kinds pay more. Null at the top.
 * Reads the catalogs without loading them, so that the shared helpers never pull in the content load.
 */
export function nextTierPrice(stallId: string, tier: number): number | null {
  const next = nextTier(tier);
  if (!next) return null;
  return roundHalfUp(next.cost * (1 + stallCatalog.get(stallId).baseCost / 250));
}
