import type { Graphics, Texture } from 'pixi.js';

export interface TextureFit {
  /** The anchor inside the picture, 0..1 across and down. */
  ax?: number;
  ay?: number;
  /** Turn in radians about the anchor. */
  rot?: number;
  /** −1 mirrors the picture across its anchor. */
  flip?: number;
  alpha?: number;
}

/**
 * Draws a baked picture into an effect canvas at w × h world pixels round
 * its anchor at (x, y), turned and mirrored, then puts the canvas's
 * transform back. The texture takes the alpha given here, never the last
 * fill's.
 */
export function drawTextureAt(g: Graphics, texture: Texture, x: number, y: number, w: number, h: number, fit: TextureFit = {}): void {
  const { ax = 0.5, ay = 0.5, rot = 0, flip = 1, alpha = 1 } = fit;
  if (w <= 0 || h <= 0 || alpha <= 0) return;
  const cos = Math.cos(rot);
  const sin = Math.sin(rot);
  g.setTransform(flip * cos, flip * sin, -sin, cos, x, y);
  g.fillStyle = { color: 0xffffff, alpha };
  g.texture(texture, 0xffffff, -ax * w, -ay * h, w, h);
  g.resetTransform();
}

/** The lowest y of a w × h picture drawn by `drawTextureAt` with this fit. */
export function lowestPoint(y: number, w: number, h: number, fit: TextureFit = {}): number {
  const { ax = 0.5, ay = 0.5, rot = 0, flip = 1 } = fit;
  const b = flip * Math.sin(rot);
  const d = Math.cos(rot);
  let lowest = -Infinity;
  for (const u of [-ax * w, (1 - ax) * w]) for (const v of [-ay * h, (1 - ay) * h]) lowest = Math.max(lowest, y + b * u + d * v);
  return lowest;
}
