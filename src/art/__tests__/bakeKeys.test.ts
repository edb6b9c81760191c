import { describe, expect, it } from 'vitest';
import { evictionAge, isBigKey, isStreetKey, streetResFor } from '../bakeKeys';

describe('key families', () => {
  it.each([
    ['city4-abc', true, true, 4000],
    ['cross3-936', true, true, 4000],
    ['skyline-0', true, true, 4000],
    ['lottery-tower-back', true, false, 10000],
    ['stage-pho-umbrella-all', true, false, 10000],
    ['stage-pho-shop-front-d1', true, false, 10000],
    ['stage-pho-building-back', true, false, 10000],
    ['stage-pho-3', false, false, null],
    ['stage-com-tam-shop', false, false, null],
    ['stall-pho', false, false, 10000],
    ['interior-gold', false, false, 10000],
    ['sticker9', false, false, null],
    ['stool-14698300', false, false, null],
  ])('%s: big %s, street %s, eviction age %s', (key, big, street, age) => {
    expect(isBigKey(key)).toBe(big);
    expect(isStreetKey(key)).toBe(street);
    expect(evictionAge(key)).toBe(age);
  });
});

describe('the street pictures\' resolution factor', () => {
  it.each([
    // A 1280×800 window shows the 1920-unit street height at 800 pixels.
    [800 / 1920, 0.5],
    // 1920×1080 at resolution 1, then at 1.2.
    [1080 / 1920, 0.75],
    [(1080 / 1920) * 1.2, 0.75],
    [0.75, 0.75],
    [0.76, 1],
    // A phone, and a window on a dense screen: never above the pictures' own resolution.
    [0.9, 1],
    [2, 1],
    // A tiny window keeps one step.
    [0.05, 0.25],
    // No measure yet: the full resolution.
    [0, 1],
    [Number.NaN, 1],
  ])('%f screen pixels a unit bake at %f', (pixelsPerUnit, factor) => {
    expect(streetResFor(pixelsPerUnit)).toBe(factor);
  });
});
