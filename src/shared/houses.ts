import { fnv1a } from './hashes';
import { roundHalfUp } from './roundHalfUp';

export type HouseUse = 'home' | 'mixed' | 'shop';

/**
 * The use of a house by its key: "c" is the corner house, "t<block>-<lot>" a street house.
 * The corner and the houses of block 0 are always shops, so the first stretch of street is lively.
 */
export function houseUse(key: string): HouseUse {
  if (key === 'c' || key.startsWith('t0-')) return 'shop';
  const f = (fnv1a(key) % 100) / 100;
  if (f < 0.25) return 'home';
  if (f < 0.6) return 'mixed';
  return 'shop';
}

export interface Frontage {
  /** Left edge of the shop front. */
  shopX: number;
  /** Width of the shop front; 0 when the house has no shop. */
  shopW: number;
  /** x of the home's street door, or null when the house has none. */
  homeDoorX: number | null;
}

/** Splits a house front of the lot at x with width w into its shop front and its home door. */
export function shopFrontage(x: number, w: number, use: HouseUse, corner = false): Frontage {
  if (corner) return { shopX: x + 24, shopW: roundHalfUp(0.54 * w), homeDoorX: null };
  switch (use) {
    case 'mixed':
      return { shopX: x + 24, shopW: roundHalfUp(0.6 * w), homeDoorX: x + w - 84 };
    case 'home':
      return { shopX: x + 24, shopW: 0, homeDoorX: x + w / 2 + 70 };
    case 'shop':
      return { shopX: x + 24, shopW: w - 48, homeDoorX: null };
  }
}

const streetHouseKey = /^t(\d+)-(\d+)$/;

/** The (even) house number on a house's plate: 2 for the corner, 4 and up along the street, 0 otherwise. */
export function houseIndex(key: string): number {
  if (key === 'c') return 2;
  const match = streetHouseKey.exec(key);
  if (!match) return 0;
  return 4 + (2 * Number(match[1]) + Number(match[2])) * 2;
}
