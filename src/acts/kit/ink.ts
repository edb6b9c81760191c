// Small glyphs that every kit's effect strokes are drawn with: lines, dots,
// ovals, turned boxes, Z letters, notes and wisps.

import type { Graphics } from 'pixi.js';

/** The art's ink, the outline of every effect stroke. */
export const INK = 0x5a4632;
export const WHITE = 0xffffff;

/** An open line through the points [x0, y0, x1, y1, …] with round ends. */
export function strokeLine(g: Graphics, points: readonly number[], width: number, color: number, alpha = 1): void {
  if (points.length < 4 || alpha <= 0) return;
  g.moveTo(points[0], points[1]);
  for (let i = 2; i < points.length; i += 2) g.lineTo(points[i], points[i + 1]);
  g.stroke({ width, color, alpha, cap: 'round', join: 'round' });
}

export function disc(g: Graphics, x: number, y: number, r: number, color: number, alpha = 1): void {
  if (r <= 0 || alpha <= 0) return;
  g.circle(x, y, r).fill({ color, alpha });
}

/** A filled ellipse, outlined when an outline colour is given. */
export function oval(g: Graphics, x: number, y: number, rx: number, ry: number, fill: number, alpha = 1, outline?: number, width = 1): void {
  if (rx <= 0 || ry <= 0 || alpha <= 0) return;
  g.ellipse(x, y, rx, ry).fill({ color: fill, alpha });
  if (outline !== undefined) g.stroke({ width, color: outline, alpha });
}

/** The corners of a w × h box centred on (x, y), turned by angle. */
export function turnedBox(x: number, y: number, w: number, h: number, angle: number): number[] {
  const cos = Math.cos(angle);
  const sin = Math.sin(angle);
  const corners = [
    [-w / 2, -h / 2],
    [w / 2, -h / 2],
    [w / 2, h / 2],
    [-w / 2, h / 2],
  ];
  return corners.flatMap(([u, v]) => [x + u * cos - v * sin, y + u * sin + v * cos]);
}

/** A filled polygon over [x0, y0, …], outlined when an outline colour is given. */
export function shape(g: Graphics, points: readonly number[], fill: number, alpha = 1, outline?: number, width = 1): void {
  if (alpha <= 0) return;
  g.poly([...points], true).fill({ color: fill, alpha });
  if (outline !== undefined) g.stroke({ width, color: outline, alpha, join: 'round' });
}

/** A letter Z of the given height: a dozer's snore. */
export function zLetter(g: Graphics, x: number, y: number, size: number, color: number, width: number, alpha: number): void {
  const h = size / 2;
  strokeLine(g, [x - h, y - h, x + h, y - h, x - h, y + h, x + h, y + h], width, color, alpha);
}

/** A music note: head, stem and flag. */
export function noteGlyph(g: Graphics, x: number, y: number, color: number, alpha: number, size = 1): void {
  oval(g, x, y, 2.2 * size, 1.6 * size, color, alpha);
  strokeLine(g, [x + 2 * size, y, x + 2 * size, y - 8 * size, x + 5 * size, y - 5.5 * size], 1.2 * size, color, alpha);
}

/** An S-shaped wisp rising h from (x, y). */
export function wisp(g: Graphics, x: number, y: number, h: number, sway: number, color: number, alpha: number, width = 1.3): void {
  if (alpha <= 0) return;
  g.moveTo(x, y);
  g.bezierCurveTo(x + sway, y - h / 3, x - sway, y - (2 * h) / 3, x, y - h);
  g.stroke({ width, color, alpha, cap: 'round' });
}

/** A square crumb or grain centred on (x, y). */
export function grain(g: Graphics, x: number, y: number, size: number, color: number, alpha = 1): void {
  if (alpha <= 0 || size <= 0) return;
  g.rect(x - size / 2, y - size / 2, size, size).fill({ color, alpha });
}
