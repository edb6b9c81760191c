// Whether two points lie within d of each other, asked by walkers every step.

import { hypot } from '../../shared';

/**
 * The length of (dx, dy) is at most d. The hypotenuse is never below the longer side by
 * more than a rounding, so a side longer than d + 1 answers without the root.
 */
export function within(dx: number, dy: number, d: number): boolean {
  if (Math.abs(dx) > d + 1 || Math.abs(dy) > d + 1) return false;
  return hypot(dx, dy) <= d;
}
