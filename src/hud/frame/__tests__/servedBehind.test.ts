import { describe, expect, it } from 'vitest';
import type { Person } from '../../../world';
import { servedBehind } from '../servedBehind';

/** The upgrade button at 1280 × 800: its box in design units. */
const BUTTON = { x: 1068, y: 1533, w: 372, h: 164 };
const asIs = (x: number, y: number) => ({ x, y });
const someone = (state: string, x: number, y: number) => ({ state, x, y }) as Person;

describe('a served buyer behind the upgrade button', () => {
  it.each([
    ['a rider buying at the kerb under it', someone('buying', 1200, 1668), true],
    ['a rider waving there', someone('waving', 1200, 1668), true],
    ['a buyer whose figure just reaches its right edge', someone('buying', 1520, 1668), true],
    ['a buyer past its right edge', someone('buying', 1540, 1668), false],
    ['a buyer at the stand, above it', someone('buying', 1200, 1230), false],
    ['a buyer lower down whose head it covers', someone('buying', 1200, 1880), true],
    ['a buyer wholly below it', someone('buying', 1200, 1920), false],
    ['a passer-by under it', someone('walking', 1200, 1668), false],
  ])('%s: %s', (_who, person, hidden) => {
    expect(servedBehind(BUTTON, [person], asIs)).toBe(hidden);
  });

  it('reads the street through the mapping it is given', () => {
    const cameraAt = (x: number, y: number) => ({ x: x - 2000, y: y - 70 });
    expect(servedBehind(BUTTON, [someone('buying', 3200, 1738)], cameraAt)).toBe(true);
    expect(servedBehind(BUTTON, [someone('buying', 1200, 1738)], cameraAt)).toBe(false);
  });
});
