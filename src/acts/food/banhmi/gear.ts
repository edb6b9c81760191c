// The baguette stall's gear on the counter: the charcoal grill with its two
// skewers, loaves, the cutting board and the cat that comes for the meat.

import type { Graphics } from 'pixi.js';
import { INK, strokeLine } from '../../kit';
import type { ActFrame, ActPoint } from '../../types';
import { drawTexture, foodCounterTop } from '../foodKit';
import { banhmiProps } from './props';

const BROWNED = 0x8a4a22;
const RAW = 0xb8683a;
const COALS = 0xffb04a;
const CAT = 0xf0a35a;
const GRILL_W = 50;
const GRILL_H = 19;

/** The grill 46 px ahead with two skewers, browned or raw by their flags; answers the grill's top. */
export function grillRack(c: ActFrame, browned: readonly [number, number] = [0, 1]): ActPoint {
  const top = foodCounterTop(c);
  const x = c.x + c.dir * 46;
  drawTexture(c, banhmiProps.grill(c.art), x, top, GRILL_W, GRILL_H, { ay: 1 });
  c.fx.ellipse(x, top - 13, 20, 3).fill({ color: COALS, alpha: 0.25 + 0.2 * Math.sin(9 * c.t) });
  browned.forEach((b, i) => {
    const y = top - 16 + i * 3;
    strokeLine(c.fx, [x - 22, y, x + 22, y], 0.9, 0xc9a06a);
    for (let j = 0; j < 4; j++) c.fx.roundRect(x - 14 + j * 8, y - 2.5, 6, 5, 1.5).fill({ color: b ? BROWNED : RAW }).stroke({ width: 0.6, color: INK });
  });
  return { x, y: top - GRILL_H };
}

/** A baguette lying on the counter. */
export function loafOnCounter(c: ActFrame, x: number, split = false, size = 38, angle = 0): void {
  drawTexture(c, banhmiProps.loaf(c.art, split), x, foodCounterTop(c), size, (size * 36) / 90, { ay: 1, rot: angle });
}

/** A wooden cutting board lying on y. */
export function breadBoard(g: Graphics, x: number, y: number, w = 30): void {
  g.rect(x - w / 2, y - 3, w, 3).fill({ color: 0xd9a86a }).stroke({ width: 0.8, color: INK });
}

/** A tabby cat on the counter, its legs walking and tail waving; crouched by `crouch` 0..1. */
export function prowlingCat(c: ActFrame, x: number, y: number, facing: number, t: number, crouch: number): void {
  const w = 42;
  const h = 28;
  const body = y - 8 + 3 * crouch;
  for (let i = 0; i < 4; i++) {
    const lx = x + facing * (-12 + i * 8);
    const swing = (1 - crouch) * 3 * Math.sin(10 * t + i * Math.PI);
    strokeLine(c.fx, [lx, body - 2, lx + swing, y], 2, CAT);
  }
  const tail = x - facing * 18;
  c.fx.moveTo(tail, body - 6).quadraticCurveTo(tail - facing * 8, body - 14, tail - facing * 6, body - 22 + 4 * Math.sin(4 * t));
  c.fx.stroke({ width: 2, color: CAT, cap: 'round' });
  drawTexture(c, c.art.animal('cat', CAT, 'muop'), x + facing * 6, body + 4, w, h, { ay: 0.62, flip: facing });
}
