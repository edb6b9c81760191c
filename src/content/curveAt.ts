import type { Curve } from './records';

/** Reads a piecewise-linear curve at x; flat before its first and after its last point. */
export function curveAt(curve: Curve | undefined, x: number): number {
  if (!curve || curve.length === 0) return 1;
  if (x <= curve[0][0]) return curve[0][1];
  // Read by index: demand curves are read for every lot and goods each step,
  // and a destructured pair goes through the array iterator until optimised.
  for (let i = 1; i < curve.length; i++) {
    const to = curve[i];
    const x1 = to[0];
    if (x1 >= x) {
      const from = curve[i - 1];
      const x0 = from[0];
      const y0 = from[1];
      // Two points at the same x would divide by zero.
      return y0 + ((to[1] - y0) * (x - x0)) / Math.max(0.0001, x1 - x0);
    }
  }
  return curve[curve.length - 1][1];
}
