// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { halvesOf, interiorX } from '../shopGeometry';
import { SX } from './sceneFixture';

describe('interior units', () => {
  it.each<[number, 0 | 1, number, 1 | 2, number]>([
    [300, 0, 70, 1, SX + 70 * (300 / 270)],
    [300, 1, 70, 1, SX + 300 - 70 * (300 / 270)],
    [331, 0, 70, 2, SX + 70 * (331 / 2 / 270)],
    [331, 1, 70, 2, SX + 331 - 70 * (331 / 2 / 270)],
    [331, 1, 0, 2, SX + 331],
  ])('a %i px shop puts half %i x %i (of %i halves) at %f', (shopW, half, x, halves, expected) => {
    expect(halvesOf(shopW)).toBe(halves);
    expect(interiorX(SX, shopW, x, half)).toBeCloseTo(expected, 9);
  });
});
