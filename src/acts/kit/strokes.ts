// The base kit's animated effect strokes: each draws one frame into an
// act's effect canvas; animation comes from the time or phase passed in.

import { WATER } from '../colours';
import type { Graphics } from 'pixi.js';
import { INK, WHITE, disc, grain, noteGlyph, oval, strokeLine, wisp, zLetter } from './ink';
import { hash1 } from './shaping';

const fract = (v: number) => v - Math.floor(v);

/** Columns of white puffs rising and swaying. */
export function steamPuffs(g: Graphics, x: number, y: number, t: number, columns = 3, height = 36, alpha = 0.55, spacing = 7): void {
  for (let col = 0; col < columns; col++) {
    for (let i = 0; i < 2; i++) {
      const u = fract(t * 0.55 + col / columns + 0.5 * i);
      const sway = Math.sin(t * 2.6 + col * 2.1 + u * 5) * 4 * u;
      disc(g, x + (col - (columns - 1) / 2) * spacing + sway, y - u * height, 2.5 + 5 * u, WHITE, alpha * (1 - u) * Math.min(1, 5 * u));
    }
  }
}

/** A stream from (x0, y0) down to (x1, y1); nothing unless the source is above the target. */
export function pourStream(g: Graphics, x0: number, y0: number, x1: number, y1: number, colour: number, width = 2.4, t = 0): void {
  if (y0 >= y1 - 2) return;
  g.moveTo(x0, y0);
  g.quadraticCurveTo(x0 + (x1 - x0) * 0.2 + Math.sin(t * 20) * 0.6, (y0 + y1) / 2, x1, y1);
  g.stroke({ width, color: colour, alpha: 0.95, cap: 'round' });
}

/** Drops falling and speeding up. */
export function drips(g: Graphics, x: number, y: number, t: number, colour = WATER, count = 2, fall = 24, size = 1.6): void {
  for (let i = 0; i < count; i++) {
    const l = fract(t * 1.4 + i / count);
    oval(g, x + (i - (count - 1) / 2) * 3, y + l * l * fall, size * 0.8, size * 1.3, colour, 1 - 0.6 * l);
  }
}

/** Crumbs thrown from a point; callers pass p = (t × rate) mod 1 and seed = floor(t × rate). */
export function crumbBurst(g: Graphics, x: number, y: number, p: number, colour: number, count = 7, spreadX = 18, rise = 14, seed = 1, size = 1.6): void {
  if (!(p > 0 && p < 1)) return;
  for (let i = 0; i < count; i++) {
    const cx = x + (hash1(seed * 13 + i) - 0.5) * 2 * spreadX * p;
    const cy = y - rise * (0.4 + hash1(seed * 7 + 3 * i)) * p + 40 * p * p;
    grain(g, cx, cy, size, colour, 1 - 0.7 * p);
  }
}

/** Grains falling from a point. */
export function sprinkle(g: Graphics, x: number, y: number, t: number, colour: number, fall = 20, count = 6, size = 1.5): void {
  for (let i = 0; i < count; i++) {
    const phase = fract(t * 1.8 + hash1(i));
    const jitter = (hash1(5 * i) - 0.5) * 8 + Math.sin(i + 3 * t) * 1.5;
    grain(g, x + jitter, y + phase * fall, size, colour, 1 - 0.4 * phase);
  }
}

/** A four-pointed glint of radius r. */
export function sparkle(g: Graphics, x: number, y: number, r: number, colour = 0xfff3b0): void {
  if (r <= 0) return;
  const width = Math.max(1, 0.3 * r);
  strokeLine(g, [x - r, y, x + r, y], width, colour);
  strokeLine(g, [x, y - r, x, y + r], width, colour);
  disc(g, x, y, 0.25 * r, WHITE);
}

/** Sparkles blinking at fixed points of a w × h box round (x, y). */
export function twinkles(g: Graphics, x: number, y: number, w: number, h: number, t: number, count = 3): void {
  for (let i = 0; i < count; i++) {
    sparkle(g, x + (hash1(i + 3) - 0.5) * w, y + (hash1(i + 9) - 0.5) * h, Math.max(0, Math.sin(5 * t + 2.3 * i)) * 4);
  }
}

/** One drop sliding down the brow. */
export function sweatDrop(g: Graphics, x: number, y: number, t: number): void {
  const p = fract(t * 0.9);
  oval(g, x, y + 10 * p, 1.8, 2.6, WATER, 1 - p, 0x5a8fb0, 1);
}

/** Three Z letters rising and drifting ahead (dir). */
export function snoreZs(g: Graphics, x: number, y: number, t: number, dir = 1): void {
  for (let i = 0; i < 3; i++) {
    const p = fract(0.5 * t + i / 3);
    zLetter(g, x + dir * 14 * p, y - 26 * p, 3 + 4 * p, INK, 1.4, 1 - p);
  }
}

/** Notes rising and drifting ahead (dir). */
export function musicNotes(g: Graphics, x: number, y: number, t: number, count = 2, dir = 1): void {
  for (let i = 0; i < count; i++) {
    const p = fract(0.6 * t + i / count);
    noteGlyph(g, x + dir * 12 * p, y - 24 * p, INK, 1 - p);
  }
}

/** A filled heart of size r. */
export function heart(g: Graphics, x: number, y: number, r: number, colour = 0xe0527a, alpha = 1): void {
  if (r <= 0 || alpha <= 0) return;
  g.moveTo(x, y + r);
  g.bezierCurveTo(x - 1.6 * r, y - 0.1 * r, x - 0.8 * r, y - 1.2 * r, x, y - 0.4 * r);
  g.bezierCurveTo(x + 0.8 * r, y - 1.2 * r, x + 1.6 * r, y - 0.1 * r, x, y + r);
  g.fill({ color: colour, alpha });
}

/** An exclamation mark standing on (x, y). */
export function exclaim(g: Graphics, x: number, y: number, s = 1, colour = 0xd9544d): void {
  g.roundRect(x - 1.4 * s, y - 3.6 * s - 7 * s, 2.8 * s, 7 * s, 1.4 * s).fill({ color: colour });
  disc(g, x, y - 1.6 * s, 1.6 * s, colour);
}

/** An arc of a fast movement between two angles. */
export function swoosh(g: Graphics, x: number, y: number, r: number, from: number, to: number, alpha = 0.6): void {
  if (r <= 0 || alpha <= 0) return;
  g.moveTo(x + r * Math.cos(from), y + r * Math.sin(from));
  g.arc(x, y, r, from, to, to < from);
  g.stroke({ width: 1.3, color: INK, alpha, cap: 'round' });
}

/** A fly with flapping wings; a swatted one lies still without. */
export function fly(g: Graphics, x: number, y: number, t: number, still = false): void {
  if (!still) {
    const tall = Math.sin(60 * t) > 0;
    oval(g, x - 1.4, y - (tall ? 2.6 : 1.2), 1.3, tall ? 2.2 : 1, 0xdfe6ea, 0.8);
    oval(g, x + 1.4, y - (tall ? 2.6 : 1.2), 1.3, tall ? 2.2 : 1, 0xdfe6ea, 0.8);
  }
  disc(g, x, y, 1.4, 0x3c3a38);
}

/** The zap of a swatted insect: four bent rays round a white centre. */
export function splat(g: Graphics, x: number, y: number, r = 6): void {
  for (let i = 0; i < 4; i++) {
    const a = Math.PI / 4 + (i * Math.PI) / 2;
    const bend = a + 0.5;
    strokeLine(g, [x + 0.3 * r * Math.cos(a), y + 0.3 * r * Math.sin(a), x + 0.65 * r * Math.cos(bend), y + 0.65 * r * Math.sin(bend), x + r * Math.cos(a), y + r * Math.sin(a)], 1.4, 0x7fd3ff);
  }
  disc(g, x, y, 0.3 * r, WHITE);
}

/** Two S-shaped wisps rising: the smell of coffee, incense, cooking. */
export function aroma(g: Graphics, x: number, y: number, t: number, colour = 0xc9a86a): void {
  for (let i = 0; i < 2; i++) {
    const p = fract(0.5 * t + 0.5 * i);
    wisp(g, x + (i - 0.5) * 6, y - 22 * p, 10, 4, colour, (1 - p) * 0.8);
  }
}

/** A drop every 22 px from x0 to x1, each falling 60 px. */
export function rainStreaks(g: Graphics, x0: number, x1: number, y: number, t: number): void {
  const [from, to] = x0 <= x1 ? [x0, x1] : [x1, x0];
  for (let x = from; x <= to; x += 22) drips(g, x + Math.sin(x) * 3, y, t + hash1(x) * 2, WATER, 1, 60, 1.8);
}
