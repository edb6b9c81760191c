import { describe, expect, it } from 'vitest';
import { glanceAt, glanceNoise } from '../glance';

describe('glances', () => {
  it('gives a steady noise in [0, 1)', () => {
    for (let a = 0; a < 50; a++) {
      const v = glanceNoise(a, 7);
      expect(v).toBeGreaterThanOrEqual(0);
      expect(v).toBeLessThan(1);
      expect(glanceNoise(a, 7)).toBe(v);
    }
  });

  it('glances for `length` seconds of each period, else answers −1', () => {
    let on = 0;
    const steps = 6000;
    for (let i = 0; i < steps; i++) if (glanceAt(i / 100, 3, 6, 1.5) >= 0) on++;
    expect(on / steps).toBeCloseTo(1.5 / 6, 1);
  });
});
