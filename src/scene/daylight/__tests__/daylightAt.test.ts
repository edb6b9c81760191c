import { describe, expect, it } from 'vitest';
import { daylightAt } from '../daylightAt';
import { daylightKeys } from '../daylightKeys';

const row = (hour: number) => {
  const { sky, tint, alpha } = daylightKeys.find((key) => key.hour === hour)!;
  return { sky, tint, alpha };
};

describe('daylightAt', () => {
  it('lies halfway between 6:00 and 7:30 at 6:45', () => {
    const light = daylightAt(6.75);
    expect(light.sky).toBe(0xf7e6cf);
    expect(light.tint).toBe(0xf8d1b5);
    expect(light.alpha).toBeCloseTo(0.05, 10);
  });

  it.each([
    [4, 5],
    [5, 5],
    [22, 21],
    [21, 21],
    [12, 12],
    [17.5, 17.5],
  ])('at %d gives the %d:00 row', (hour, key) => {
    expect(daylightAt(hour)).toEqual(row(key));
  });
});
