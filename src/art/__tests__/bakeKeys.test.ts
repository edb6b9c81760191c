import { describe, expect, it } from 'vitest';
import { evictionAge, isBigKey } from '../bakeKeys';

describe('key families', () => {
  it.each([
    ['city4-abc', true, 4000],
    ['cross3-936', true, 4000],
    ['skyline-0', true, 4000],
    ['lottery-tower-back', true, 10000],
    ['stage-pho-umbrella-all', true, 10000],
    ['stage-pho-shop-front-d1', true, 10000],
    ['stage-pho-building-back', true, 10000],
    ['stage-pho-3', false, null],
    ['stage-com-tam-shop', false, null],
    ['stall-pho', false, 10000],
    ['interior-gold', false, 10000],
    ['sticker9', false, null],
    ['stool-14698300', false, null],
  ])('%s: big %s, eviction age %s', (key, big, age) => {
    expect(isBigKey(key)).toBe(big);
    expect(evictionAge(key)).toBe(age);
  });
});
