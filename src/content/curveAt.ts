import type { Curve } from './records';

/** Reads a piecewise-linear curve at x; flat before its first and after its last point. */
export function curveAt(curve: Curve | undefined, x: number): number {
  if (!curve || curve.length === 0) return 1;
  if (x <= curve[0][0]) return curve[0][1];
  for (let i = 1; i < curve.length; i++) {
    const [x1, y1] = curve[i];
    if (x1 >= x) {
      const [x0, y0] = curve[i - 1];
      // Two points at the same x would divide by zero.
      return y0 + ((y1 - y0) * (x - x0)) / Math.max(0.0001, x1 - x0);
    }
  }
  return curve[curve.length - 1][1];
}
