import { describe, expect, it } from 'vitest';
import { curveAt } from '../curveAt';
import type { Curve } from '../records';

describe('curveAt', () => {
  const ramp: Curve = [[5, 1], [7, 3]];
  it.each([
    ['an absent curve', undefined, 12, 1],
    ['an empty curve', [], 3, 1],
    ['between two points', ramp, 6, 2],
    ['before the first point', ramp, 4, 1],
    ['on the first point', ramp, 5, 1],
    ['on the last point', ramp, 7, 3],
    ['after the last point', ramp, 9, 3],
    ['a single point', [[10, 0.4]], 20, 0.4],
    ['the later segment', [[5, 0], [6, 1], [8, 0]], 7, 0.5],
  ] as [string, Curve | undefined, number, number][])('%s', (_name, curve, x, y) => {
    expect(curveAt(curve, x)).toBeCloseTo(y, 12);
  });

  it('does not divide by zero on two points with the same x', () => {
    const step: Curve = [[5, 1], [6, 1], [6, 3], [8, 3]];
    expect(Number.isFinite(curveAt(step, 6))).toBe(true);
    expect(curveAt(step, 6)).toBe(1);
    expect(curveAt(step, 7)).toBe(3);
  });
});
