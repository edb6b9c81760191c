import { describe, expect, it } from 'vitest';
import { hypot } from '../hypot';

describe('hypot', () => {
  it.each([
    [0, 0],
    [-0, 0],
    [0, -0],
    [3, 4],
    [-3, 4],
    [5e-324, 5e-324],
    [1e308, 1e308],
    [1e-300, 1e300],
    [Infinity, Number.NaN],
    [Number.NaN, -Infinity],
    [Number.NaN, 1],
    [1, Number.NaN],
    [-Infinity, 0],
  ])('hypot(%d, %d) is Math.hypot to the bit', (dx, dy) => {
    expect(Object.is(hypot(dx, dy), Math.hypot(dx, dy))).toBe(true);
  });

  it('is Math.hypot to the bit over a sweep of sides of every size and sign', () => {
    // A seeded generator, so a failing pair can be replayed.
    let s = 12345;
    const next = (): number => {
      s = (s * 1103515245 + 12345) % 2147483648;
      return s / 2147483648 - 0.5;
    };
    const scales = [1, 3, 24, 1000, 4000, 1e-8, 1e-300, 1e300];
    let differ = 0;
    for (let i = 0; i < 200000; i++) {
      const dx = next() * scales[i % scales.length];
      const dy = next() * scales[(i >> 3) % scales.length];
      if (!Object.is(hypot(dx, dy), Math.hypot(dx, dy))) differ++;
      const whole = Math.round(dx);
      if (!Object.is(hypot(whole, dy), Math.hypot(whole, dy))) differ++;
    }
    expect(differ).toBe(0);
  });
});
