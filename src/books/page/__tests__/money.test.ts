import { describe, expect, it } from 'vitest';
import { money, shortMoney, signed } from '../money';

describe('money formats', () => {
  it.each([
    [1234.4, '1.234k', '+1.234k'],
    [-0.4, '0k', '0k'],
    [-1234.6, '-1.235k', '−1.235k'],
    [0, '0k', '0k'],
  ])('%d reads %s, signed %s', (v, plain, sign) => {
    expect(money(v)).toBe(plain);
    expect(signed(v)).toBe(sign);
  });

  it.each([
    [40, '+40k'],
    [-999.6, '−1000k'],
    [1250, '+1,3tr'],
    [-2000, '−2tr'],
    [12_345, '+12tr'],
    [0, '+0k'],
  ])('short money of %d reads %s', (v, text) => {
    expect(shortMoney(v)).toBe(text);
  });
});
