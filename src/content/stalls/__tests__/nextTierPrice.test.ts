import { describe, expect, it } from 'vitest';
import '../../index';
import { nextTierPrice } from '../nextTierPrice';

describe('nextTierPrice', () => {
  it.each([
    ['xoi', 1, 192], // 160 × (1 + 50/250)
    ['caphe', 2, 936], // 650 × 1.44
    ['banhmi', 3, 4512], // 2400 × 1.88
    ['t.tiemvang', 1, 429], // 160 × 2.68 = 428.8
  ])('%s from tier %d costs %d', (stall, tier, price) => {
    expect(nextTierPrice(stall, tier)).toBe(price);
  });

  it('is null at the top tier and names an unknown stall', () => {
    expect(nextTierPrice('xoi', 4)).toBeNull();
    expect(() => nextTierPrice('kem', 1)).toThrow(new Error('Không có quầy id "kem"'));
  });
});
