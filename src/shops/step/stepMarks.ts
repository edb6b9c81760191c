// Small marks the step-engine kinds draw: sleep, sparkle and tears.

import type { Texture } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { shopPropBaker } from '../scene/shopPropBaker';
import type { Rig } from '../../figures';
import type { StepShopScene } from './StepShopScene';
import type { StepContext } from './stepTypes';

const INK = 0x5a4632;
const SKIN = 0xf7d3ad;
const SPARKLE = 0xfff3b0;
const TEAR = 0x7fc6ec;

/** Two closed-eye arcs on skin, laid over a sleeper's eyes. */
export function sleepyEyes(art: ArtBaker): Texture {
  return shopPropBaker(art, 'step')('sleepy-eyes', 50, 16, (p) => {
    p.rect(0, 0, 50, 16, { fill: SKIN, stroke: null, shade: false });
    p.path('M8 7 Q14 12 20 7', { stroke: INK, w: 2 });
    p.path('M30 7 Q36 12 42 7', { stroke: INK, w: 2 });
  });
}

/** Closes a figure's eyes for this frame. */
export function dozing(s: StepShopScene, rig: Rig): void {
  s.put(sleepyEyes(s.art), 6, -2, 0.7, { parent: rig.head, z: 10 });
}

/** Three "z" marks rising 34 px and fading over a sleeper's head. */
export function zMarks(c: StepContext, x: number, y: number): void {
  for (let i = 0; i < 3; i++) {
    const k = (c.t * 0.6 + i / 3) % 1;
    const size = 5 + 5 * k;
    const zx = x + 6 * i;
    const zy = y - 34 * k;
    c.fx
      .moveTo(zx, zy)
      .lineTo(zx + size, zy)
      .lineTo(zx, zy + size)
      .lineTo(zx + size, zy + size)
      .stroke({ width: 1.6, color: INK, alpha: 1 - k });
  }
}

/** A twinkling cross. */
export function twinkle(c: StepContext, x: number, y: number): void {
  const half = 3 + 4 * Math.abs(Math.sin(6 * c.t));
  c.top
    .moveTo(x - half, y)
    .lineTo(x + half, y)
    .moveTo(x, y - half)
    .lineTo(x, y + half)
    .stroke({ width: 1.6, color: SPARKLE, alpha: 0.9 });
}

/** Two tears running 16 px down from below the eyes of a head at (x, y), of size k. */
export function tears(c: StepContext, x: number, y: number, k: number): void {
  for (let i = 0; i < 2; i++) {
    const run = (c.t * 1.2 + i / 2) % 1;
    c.fx.circle(x + (i === 0 ? -5 : 7) * k, y + 8 * k + 16 * run, 1.8).fill({ color: TEAR, alpha: 1 - run });
  }
}
