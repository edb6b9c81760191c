// The mixed-rice stall's colours and counter: a bowl of rice with its
// toppings, and the small pan on its burner.

import { INK, ahead, counterSurface, sideBowl } from '../../kit';
import type { ActFrame, ActPoint } from '../../types';

export const mixedRiceColours = {
  rice: 0xf5eedc,
  carrot: 0xe07a3f,
  rau: 0x6fae5a,
  egg: 0xf3c64b,
  bo: 0x8a4a32,
  kimchi: 0xd9543d,
  sot: 0xc0392b,
  me: 0xf6ecd8,
  hen: 0xc9b07a,
  dua: 0x9cc27a,
} as const;

const m = mixedRiceColours;
/** The toppings in the order they go on. */
export const TOPPINGS = [m.carrot, m.rau, m.bo, m.egg, m.dua] as const;
const SAUCED_RICE = 0xe8a868;
const BOWL_SIZE = 22;

/** A bowl of rice with some of the toppings on it, red with sauce once mixed; answers its top. */
export function riceBowl(c: ActFrame, toppings = 0, x = ahead(c, 40), mixed = 0): ActPoint {
  const y = counterSurface(c);
  sideBowl(c.fx, x, y, BOWL_SIZE, mixed > 0.5 ? SAUCED_RICE : m.rice, 0xf4f7f9, 0.8);
  const top = y - BOWL_SIZE * 1.35 * 0.5;
  const n = Math.min(TOPPINGS.length, toppings);
  for (let i = 0; i < n; i++) c.fx.circle(x + (i - (n - 1) / 2) * 3.6, top - 1.5, 1.7).fill({ color: TOPPINGS[i] }).stroke({ width: 0.4, color: INK });
  return { x, y: top };
}

/** The small pan on its dark burner with bits of something jiggling in it; answers the pan's top. */
export function smallPan(c: ActFrame, x: number, contents: number, n = 6): ActPoint {
  const y = counterSurface(c);
  c.fx.rect(x - 12, y - 6, 24, 6).fill({ color: 0x4a5560 }).stroke({ width: 0.8, color: INK });
  c.fx.moveTo(x - 13, y - 10).quadraticCurveTo(x, y - 3, x + 13, y - 10).closePath().fill({ color: 0x3c3a38 }).stroke({ width: 0.8, color: INK });
  c.fx.moveTo(x - c.dir * 13, y - 10).lineTo(x - c.dir * 26, y - 13).stroke({ width: 2.4, color: 0x3c3a38 });
  for (let i = 0; i < n; i++) c.fx.circle(x - 8 + (16 * i) / Math.max(1, n - 1), y - 9 - Math.abs(Math.sin(9 * c.t + i)) * 2, 1.5).fill({ color: contents });
  return { x, y: y - 10 };
}
