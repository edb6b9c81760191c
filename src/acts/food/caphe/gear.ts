// The coffee stall's gear drawn on the counter: glasses of coffee, the drip
// filter resting on a glass and the small gas burner.

import type { Graphics } from 'pixi.js';
import type { ActFrame, ActPoint } from '../../types';
import { drinkGlass } from '../foodEffects';
import { drawTexture, foodCounterTop } from '../foodKit';
import { capheProps } from './props';

export const COFFEE = 0x3a2618;
export const MILK_COFFEE = 0xc9a27a;
const FLAME_BLUE = 0x4f8fe0;
const FLAME_ORANGE = 0xffa640;

/** A clear glass of coffee filled to `fill`. */
export function coffeeGlass(g: Graphics, x: number, y: number, colour: number, fill: number, w = 13, h = 18): void {
  drinkGlass(g, x, y, colour, fill, h, w);
}

/** A glass filling with coffee and the drip filter resting on it; answers the filter's top. */
export function phinOnGlass(c: ActFrame, x: number, fill: number): ActPoint {
  const top = foodCounterTop(c);
  coffeeGlass(c.fx, x, top, COFFEE, fill);
  drawTexture(c, capheProps.phin(c.art), x, top - 17, 17, 15, { ay: 1 });
  return { x, y: top - 32 };
}

/** The small dark burner with its red knob, lit or not; answers its top. */
export function gasBurner(g: Graphics, x: number, y: number, t: number, lit = true): ActPoint {
  g.roundRect(x - 11, y - 7, 22, 7, 2).fill({ color: 0x3c3a38 }).stroke({ width: 0.8, color: 0x5a4632 });
  g.circle(x + 8, y - 3.5, 1.8).fill({ color: 0xd9544d });
  if (lit) {
    for (let i = 0; i < 4; i++) {
      const fx = x - 6 + i * 4;
      const h = 5 * (0.75 + 0.25 * Math.sin(23 * t + 2 * i));
      g.moveTo(fx - 1.5, y - 7).quadraticCurveTo(fx, y - 7 - 2 * h, fx + 1.5, y - 7).fill({ color: i % 2 ? FLAME_ORANGE : FLAME_BLUE, alpha: 0.9 });
    }
  }
  return { x, y: y - 8 };
}
