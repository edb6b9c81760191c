import { roundHalfUp } from './roundHalfUp';

/** Price (k) of the stall slot with index i: each further slot costs 1.8 times the one before. */
export function slotPrice(index: number): number {
  return roundHalfUp(120 * 1.8 ** index);
}
