// The base kit's drawn vessels and surfaces: cups, jars, bowls, boards,
// mats, heaps, boxes, lids, loose tickets, glints and plastic sheets. Each
// stands with its bottom centre at (x, y) unless said otherwise.

import type { Graphics } from 'pixi.js';
import { INK, WHITE, disc, oval, shape, strokeLine, turnedBox } from './ink';
import { clamp, hash1, lerp } from './shaping';

/** Size factor of the drawn vessels. */
export const FX_SCALE = 1.35;

/**
 * A tall plastic cup narrowing to 0.78 of its width at the bottom, filled
 * to `fill` with the colours as equal bands of the filled height, ice cubes
 * near the rim.
 */
export function layeredCup(g: Graphics, x: number, y: number, fill: number, colours: readonly number[], w = 11, h = 15, ice = 0): void {
  const W = w * FX_SCALE;
  const H = h * FX_SCALE;
  const half = (up: number) => lerp((0.78 * W) / 2, W / 2, up / H);
  const filled = clamp(fill, 0, 1) * H;
  colours.forEach((colour, i) => {
    const lo = (filled * i) / colours.length;
    const hi = (filled * (i + 1)) / colours.length;
    if (hi <= lo) return;
    shape(g, [x - half(lo), y - lo, x + half(lo), y - lo, x + half(hi), y - hi, x - half(hi), y - hi], colour);
  });
  for (let i = 0; i < ice; i++) {
    const cx = x + (i - (ice - 1) / 2) * 3.4;
    shape(g, turnedBox(cx, y - H + 3 + (i % 2), 2.6, 2.6, 0.3 * i), 0xeaf6fc, 1, 0x9fc6dd, 0.8);
  }
  g.poly([x - half(0), y, x + half(0), y, x + half(H), y - H, x - half(H), y - H], true).stroke({ width: 1.2, color: INK, alpha: 0.9, join: 'round' });
  strokeLine(g, [x - half(H * 0.15) + 1.6, y - H * 0.15, x - half(H * 0.85) + 1.6, y - H * 0.85], 1, WHITE, 0.8);
}

/** A glass jar holding a colour up to `fill`, a red lid band when `lid`. */
export function glassJar(g: Graphics, x: number, y: number, colour: number, fill = 0.7, w = 16, h = 16, lid = false): void {
  const W = w * FX_SCALE;
  const H = h * FX_SCALE;
  g.roundRect(x - W / 2, y - H, W, H, 2.5).fill({ color: 0xe6f2f8, alpha: 0.9 });
  const inner = clamp(fill, 0, 1) * (H - 3);
  if (inner > 0) g.roundRect(x - W / 2 + 1.5, y - 1.5 - inner, W - 3, inner, 1.5).fill({ color: colour });
  g.roundRect(x - W / 2, y - H, W, H, 2.5).stroke({ width: 1.2, color: INK });
  if (lid) g.rect(x - W / 2 - 0.5, y - H - 2.6, W + 1, 3).fill({ color: 0xd9544d }).stroke({ width: 1, color: INK });
}

/** A bowl seen from the side, its contents' top showing more the fuller it is. */
export function sideBowl(g: Graphics, x: number, y: number, size: number, topColour: number | null, bowlColour = 0xf4f7f9, fullness = 0.5): void {
  const S = size * FX_SCALE;
  const rim = y - S * 0.5;
  if (topColour !== null) oval(g, x, rim, S * 0.46, S * (0.05 + 0.12 * clamp(fullness, 0, 1)), topColour);
  g.moveTo(x - S / 2, rim);
  g.quadraticCurveTo(x - S * 0.46, y, x - S * 0.2, y);
  g.lineTo(x + S * 0.2, y);
  g.quadraticCurveTo(x + S * 0.46, y, x + S / 2, rim);
  g.closePath().fill({ color: bowlColour }).stroke({ width: 1.2, color: INK });
  strokeLine(g, [x - S * 0.47, rim + S * 0.08, x + S * 0.47, rim + S * 0.08], 1.4, 0x7fb6d9);
}

/** A wooden board or tray lying on y. */
export function board(g: Graphics, x: number, y: number, w = 30): void {
  const W = w * FX_SCALE;
  g.rect(x - W / 2, y - 3.5, W, 3.5).fill({ color: 0xd9a86a }).stroke({ width: 1, color: INK });
}

/** A banana-leaf mat lying on y. */
export function leafMat(g: Graphics, x: number, y: number, w = 30): void {
  const W = w * FX_SCALE;
  oval(g, x, y - 1.5, W / 2, W * 0.1, 0x7fbf5a, 1, INK, 0.8);
  strokeLine(g, [x - W * 0.45, y - 1.5, x + W * 0.45, y - 1.5], 1, 0x4e8b46);
}

/** A mound of food on y; with a dot colour, five fixed dots on it. */
export function heap(g: Graphics, x: number, y: number, w: number, h: number, colour: number, dotColour?: number): void {
  const W = w * FX_SCALE;
  const H = h * FX_SCALE;
  if (W <= 0 || H <= 0) return;
  g.moveTo(x - W / 2, y);
  g.quadraticCurveTo(x, y - 2 * H, x + W / 2, y);
  g.closePath().fill({ color: colour }).stroke({ width: 1, color: INK, alpha: 0.8 });
  if (dotColour === undefined) return;
  for (let i = 0; i < 5; i++) disc(g, x + (hash1(i + 21) - 0.5) * W * 0.6, y - H * (0.25 + 0.5 * hash1(i + 40)), 0.9, dotColour);
}

const BOX_W = 22;
const BOX_H = 9;

/** A white foam take-away box whose lid rises with `open`; the contents show once it is open. */
export function foamBox(g: Graphics, x: number, y: number, open: number, contents: number): void {
  const W = BOX_W * FX_SCALE;
  const H = BOX_H * FX_SCALE;
  const o = clamp(open, 0, 1);
  const hinge = x - W / 2;
  if (o <= 0.02) {
    g.roundRect(x - W / 2, y - H, W, H, 2).fill({ color: 0xfbfbf6 }).stroke({ width: 1.1, color: INK });
    g.moveTo(x - W / 2, y - H).quadraticCurveTo(x, y - H - 6, x + W / 2, y - H).closePath().fill({ color: 0xfbfbf6 }).stroke({ width: 1.1, color: INK });
    return;
  }
  const a = -o * 1.9;
  const tipX = hinge + Math.cos(a) * W;
  const tipY = y - H + Math.sin(a) * W;
  strokeLine(g, [hinge, y - H, tipX, tipY], 2.4, 0xfbfbf6);
  strokeLine(g, [hinge, y - H, tipX, tipY], 0.9, INK, 0.8);
  g.roundRect(x - W / 2, y - H, W, H, 2).fill({ color: 0xfbfbf6 }).stroke({ width: 1.1, color: INK });
  if (o > 0.2) oval(g, x, y - H, W * 0.42, 2.4, contents);
}

/** A closed pot lid of radius r with a dark knob. */
export function potLid(g: Graphics, x: number, y: number, r: number): void {
  oval(g, x, y, r, r * 0.32, 0xd6dde3, 1, INK, 1);
  oval(g, x, y - r * 0.32, r * 0.16, r * 0.1, 0x3c3a38);
}

/** One lottery ticket turned by angle, with a red corner block. */
export function looseTicket(g: Graphics, x: number, y: number, colour = 0xf3c64b, angle = 0, scale = 1): void {
  const s = FX_SCALE * scale;
  shape(g, turnedBox(x, y, 9 * s, 13 * s, angle), colour, 1, INK, 0.8);
  const cos = Math.cos(angle);
  const sin = Math.sin(angle);
  const u = -2.5 * s;
  const v = -4.5 * s;
  shape(g, turnedBox(x + u * cos - v * sin, y + u * sin + v * cos, 3 * s, 3 * s, angle), 0xd9544d);
}

/** A white rounded highlight: a smudge or shine on glass. */
export function glint(g: Graphics, x: number, y: number, w: number, h: number, a: number): void {
  if (a <= 0 || w <= 0 || h <= 0) return;
  g.roundRect(x - w / 2, y - h / 2, w, h, Math.min(w, h) / 2).fill({ color: WHITE, alpha: 0.45 * a });
}

/** A sheet of clear plastic spread from (x0, y0) across and down to (x1, y1), its loose edge sagging. */
export function plasticSheet(g: Graphics, x0: number, y0: number, x1: number, y1: number, alpha = 0.55): void {
  const sag = Math.min(4, Math.abs(y1 - y0) * 0.1);
  g.moveTo(x0, y0);
  g.lineTo(x1, y0);
  g.lineTo(x1, y1);
  g.quadraticCurveTo((x0 + x1) / 2, y1 + sag, x0, y1);
  g.closePath().fill({ color: 0xdfeef7, alpha }).stroke({ width: 1, color: 0x7fa3b8, alpha: Math.min(1, alpha + 0.3) });
}
