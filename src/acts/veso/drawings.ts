// Small things drawn straight into the ticket stand's effect canvas: the
// magnifying lens, the wristwatch, the rubber stamp, a sparrow and a
// mosquito's buzzing place.

import type { Graphics } from 'pixi.js';
import { INK, WHITE, disc, oval, shape, strokeLine } from '../kit';
import type { ActPoint } from '../types';

const LENS_GLASS = 0xdff0fa;
const STAMP_HANDLE = 0x8a5a3a;
const STAMP_RED = 0xd9544d;
const SPARROW = 0x9a6a3a;
const BEAK = 0xf2c43d;

/** A pale glass disc with a dark rim and a handle down and ahead. */
export function lens(g: Graphics, x: number, y: number, dir: number): void {
  strokeLine(g, [x + dir * 4, y + 4, x + dir * 10, y + 10], 2, 0x3c3a38);
  g.circle(x, y, 5.5).fill({ color: LENS_GLASS, alpha: 0.55 }).stroke({ width: 1.4, color: 0x3c3a38 });
  strokeLine(g, [x - 2.5, y - 2, x - 0.5, y - 3.5], 1, WHITE, 0.9);
}

/** A white watch face with a dark rim and one turning hand. */
export function watch(g: Graphics, x: number, y: number, angle: number): void {
  g.circle(x, y, 3.2).fill({ color: WHITE }).stroke({ width: 1, color: 0x3c3a38 });
  strokeLine(g, [x, y, x + 2.4 * Math.sin(angle), y - 2.4 * Math.cos(angle)], 0.8, INK);
}

/** A rubber stamp standing with its red face at (x, y). */
export function rubberStamp(g: Graphics, x: number, y: number): void {
  g.rect(x - 5, y - 3, 10, 3).fill({ color: STAMP_RED }).stroke({ width: 0.8, color: INK });
  g.rect(x - 3.5, y - 6, 7, 3).fill({ color: STAMP_HANDLE });
  g.roundRect(x - 2, y - 14, 4, 8, 1.5).fill({ color: STAMP_HANDLE }).stroke({ width: 0.8, color: INK });
  disc(g, x, y - 15, 3, STAMP_HANDLE);
}

/** A red ring the stamp leaves. */
export function stampRing(g: Graphics, x: number, y: number): void {
  g.ellipse(x, y, 4, 2.4).stroke({ width: 1.2, color: STAMP_RED, alpha: 0.9 });
}

/** A brown sparrow standing on (x, y), facing `dir`, its head down by `peck` (0..1). */
export function sparrow(g: Graphics, x: number, y: number, dir: number, peck: number): void {
  strokeLine(g, [x - 1, y - 3, x - 1.5, y, x + 1, y - 3, x + 1.5, y], 0.8, 0x6a4a2a);
  oval(g, x, y - 5.5, 5, 3.4, SPARROW, 1, INK, 0.7);
  shape(g, [x - dir * 4, y - 6, x - dir * 9, y - 8, x - dir * 8, y - 5], SPARROW);
  const hx = x + dir * (4 + 2 * peck);
  const hy = y - 8.5 + 6 * peck;
  disc(g, hx, hy, 2.6, SPARROW);
  disc(g, hx + dir * 0.8, hy - 0.6, 0.6, 0x2b2622);
  shape(g, [hx + dir * 2.2, hy - 0.8, hx + dir * 4.6, hy + 0.2, hx + dir * 2.2, hy + 1], BEAK);
}

/** Where a mosquito buzzing about a point is at time t. */
export function buzzAt(p: ActPoint, t: number): ActPoint {
  return { x: p.x + 10 * Math.sin(8 * t), y: p.y + 8 * Math.cos(11 * t) };
}
