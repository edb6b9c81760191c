import type { Graphics } from 'pixi.js';

export const HEART_RED = 0xe0473c;

/** A small heart with its point at (x, y + size / 3). */
export function drawHeart(g: Graphics, x: number, y: number, size: number, color: number, alpha = 1): void {
  const s = size;
  g.moveTo(x, y + s * 0.35)
    .bezierCurveTo(x - s, y - s * 0.35, x - s * 0.45, y - s * 1.05, x, y - s * 0.45)
    .bezierCurveTo(x + s * 0.45, y - s * 1.05, x + s, y - s * 0.35, x, y + s * 0.35)
    .fill({ color, alpha });
}

/** Hearts rising from (x, y) by `rise` px per cycle and fading, spread evenly over the cycle. */
export function risingHearts(g: Graphics, x: number, y: number, t: number, count: number, rise: number, cycle: number, size = 8): void {
  for (let i = 0; i < count; i++) {
    const k = (((t + (i * cycle) / count) % cycle) + cycle) % cycle / cycle;
    drawHeart(g, x + 8 * Math.sin(3 * t + 2 * i), y - rise * k, size, HEART_RED, 1 - k);
  }
}
