import type { HouseUse } from '../../shared';
import type { Landmark, Overlay, StreetLayout } from './streetTypes';

/** The overlay part of a street picture's key: "|" and the overlay keys, or nothing. */
export function overlaySuffix(overlays: readonly Overlay[]): string {
  return overlays.length > 0 ? `|${overlays.map((o) => o.key).join(',')}` : '';
}

/** The uses of a block's two houses when none are given. */
export const SHOP_PAIR: readonly HouseUse[] = ['shop', 'shop'];

/** The key of a street block; the scene prewarms blocks under the same text. */
export function cityTileKey(
  layout: StreetLayout,
  index = 0,
  landmark?: Landmark,
  uses: readonly HouseUse[] = SHOP_PAIR,
  overlays: readonly Overlay[] = [],
): string {
  const name = landmark ?? String(index);
  const houses = landmark ? '' : uses.join('');
  return `city4-${name}-${houses}-${layout.sidewalkTop}-${layout.curbY}${overlaySuffix(overlays)}`;
}
