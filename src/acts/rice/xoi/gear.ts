// The sticky-rice stall's colours and counter: a portion of rice on a leaf
// and the steam over the steamer pot.

import { ahead, counterSurface, heap, leafMat, potSpot, steamPuffs } from '../../kit';
import type { ActFrame, ActPoint } from '../../types';

export const stickyColours = {
  nep: 0xf4ecd6,
  xeo: 0xf1d36a,
  gac: 0xd9544d,
  la: 0x8a6fb0,
  hanh: 0xc98a3a,
  ruoc: 0xb8844a,
  dau: 0xe8c860,
  mo: 0x9ab84a,
} as const;

/** A portion of rice heaped on a banana leaf; answers its top. */
export function ricePortion(c: ActFrame, colour: number = stickyColours.nep, mound = 7, x = ahead(c, 40)): ActPoint {
  const y = counterSurface(c);
  leafMat(c.fx, x, y, 26);
  heap(c.fx, x, y - 2, 16, mound, colour, 0xffffff);
  return { x, y: y - 2 - mound * 1.35 };
}

/** Steam over the steamer pot; answers the pot. */
export function potSteam(c: ActFrame, strength = 0.4): ActPoint & { rx: number } {
  const pot = potSpot(c);
  steamPuffs(c.fx, pot.x, pot.y - 4, c.t, 3, 30, strength, 9);
  return pot;
}
