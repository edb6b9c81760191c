// A lot's stock leaves it in crates, whether it is sold off or towed.

import type { Slot } from '../../records';

/** Portions of stock one crate holds. */
export const CRATE_PORTIONS = 25;

/** The crates the lot's stock fills, at most `most`. */
export function cratesOf(slot: Slot, most: number): number {
  return Math.min(most, Math.ceil(slot.stock / CRATE_PORTIONS));
}
