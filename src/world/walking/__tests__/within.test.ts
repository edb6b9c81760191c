import { describe, expect, it } from 'vitest';
import { within } from '../within';

describe('within', () => {
  it.each([
    [3, 0, 3],
    [3.0000000001, 0, 3],
    [0, -6, 6],
    [2.1, 2.1, 3],
    [2.2, 2.2, 3],
    [4, 0.1, 3],
    [-4.5, 4.5, 6],
    [1e-300, 1e-300, 0],
    [0, 0, 0],
    [Number.NaN, 0, 3],
    [Infinity, Number.NaN, 3],
    [-Infinity, 0, 6],
  ])('(%d, %d) within %d answers as the hypotenuse does', (dx, dy, d) => {
    expect(within(dx, dy, d)).toBe(Math.hypot(dx, dy) <= d);
  });

  it('agrees with the hypotenuse on a sweep around the limit', () => {
    for (let i = -400; i <= 400; i++) {
      for (const d of [3, 6]) {
        const dx = (i / 100) * d;
        const dy = (i % 7) * 0.3;
        expect(within(dx, dy, d)).toBe(Math.hypot(dx, dy) <= d);
      }
    }
  });
});
