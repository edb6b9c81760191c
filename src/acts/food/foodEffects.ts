// The food kit's effects: steam and smoke, drips and pours, sparks, the
// cook's own marks, insects, notes and glints, ice, rain and puddles,
// glasses and banknotes, and the rain tarp.

import type { Graphics } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { INK, WHITE, disc, drawTextureAt, hash1, noteGlyph, oval, shape, strokeLine, turnedBox, wisp, zLetter } from '../kit';
import type { ActContext, ActPoint } from '../types';
import { foodCounterTop } from './foodKit';

const fract = (v: number) => v - Math.floor(v);

export interface PuffStyle {
  n?: number;
  h?: number;
  speed?: number;
  spread?: number;
  size?: number;
  colour?: number;
  alpha?: number;
}

/** Puffs rising h, swaying and growing: the kit's steam. */
export function puffs(g: Graphics, x: number, y: number, t: number, style: PuffStyle = {}): void {
  const { n = 3, h = 40, speed = 0.6, spread = 5, size = 3, colour = WHITE, alpha = 0.7 } = style;
  for (let i = 0; i < n; i++) {
    const p = fract(speed * t + i / n);
    const sway = Math.sin(t * 2.2 + i * 1.9) * spread * p + (hash1(i + 101) - 0.5) * spread;
    disc(g, x + sway, y - h * p, size * (0.6 + 1.4 * p), colour, alpha * Math.sin(Math.PI * Math.min(1, 1.1 * p)));
  }
}

export function smoke(g: Graphics, x: number, y: number, t: number, strength = 1): void {
  puffs(g, x, y, t, { n: 4, h: 55, spread: 8, size: 4.5, speed: 0.45, colour: 0x8f8a86, alpha: 0.45 * strength });
}

/** Drops falling from y0 to y1, speeding up: the filter dripping. */
export function coffeeDrips(g: Graphics, x: number, y0: number, y1: number, t: number, colour = 0x6a3c1c, rate = 1.6, n = 2): void {
  if (y1 <= y0) return;
  for (let i = 0; i < n; i++) {
    const p = fract(rate * t + i / n);
    oval(g, x, y0 + (y1 - y0) * p * p, 1, 1.5, colour, 1 - 0.4 * p);
  }
}

/** A stream leaving (x0, y0) sideways and falling to (x1, y1). */
export function pour(g: Graphics, x0: number, y0: number, x1: number, y1: number, colour: number, width = 2, t = 0): void {
  g.moveTo(x0, y0);
  g.quadraticCurveTo(x1 + Math.sin(20 * t) * 0.8, y0, x1, y1);
  g.stroke({ width, color: colour, alpha: 0.95, cap: 'round' });
}

/** Sparks thrown up 26 px and falling back. */
export function grillSparks(g: Graphics, x: number, y: number, t: number, seed = 0, n = 4): void {
  for (let i = 0; i < n; i++) {
    const p = fract(1.2 * t + hash1(seed * 7 + i));
    const side = (hash1(seed * 13 + i + 3) - 0.5) * 30;
    disc(g, x + side * p, y - 26 * Math.sin(p * Math.PI), 0.9, i % 2 ? 0xf08a2e : 0xffc34a, 1 - 0.5 * p);
  }
}

/** Two sweat drops running down beside the head. */
export function brightSweat(g: Graphics, c: ActContext, t: number): void {
  for (let i = 0; i < 2; i++) {
    const p = fract(0.8 * t + 0.5 * i);
    oval(g, c.x + c.dir * (i ? 16 : -8), c.y - 140 + 12 * p, 1.6, 2.4, 0x9fd3f0, 1 - p, 0x5a8fb0, 0.7);
  }
}

/** Three Z letters rising 34 px. */
export function dozeZs(g: Graphics, x: number, y: number, t: number): void {
  for (let i = 0; i < 3; i++) {
    const p = fract(0.45 * t + i / 3);
    zLetter(g, x + 10 * p, y - 34 * p, 3 + 4 * p, 0x3f5f8a, 2, 1 - p);
  }
}

/** Where an insect wandering round a point is. */
function wander(x: number, y: number, t: number, seed: number, radius: number): ActPoint {
  const a = t * (3.1 + hash1(seed) * 1.5) + seed;
  return { x: x + Math.cos(a) * radius + Math.sin(t * 9 + seed) * 2, y: y + Math.sin(a * 1.4) * radius * 0.5 };
}

function wings(g: Graphics, x: number, y: number, t: number, colour: number): void {
  const up = Math.sin(60 * t) > 0;
  for (const s of [-1, 1]) oval(g, x + s * 1.5, y - (up ? 2.4 : 1.2), 1.4, up ? 2.2 : 1, colour, 0.8);
}

export function circlingFly(g: Graphics, x: number, y: number, t: number, seed = 0, radius = 12): ActPoint {
  const p = wander(x, y, t, seed, radius);
  wings(g, p.x, p.y, t, 0xdfeaf2);
  disc(g, p.x, p.y, 1.4, 0x2b2622);
  return p;
}

export function circlingBee(g: Graphics, x: number, y: number, t: number, seed = 0, radius = 12): ActPoint {
  const p = wander(x, y, t, seed + 5, radius);
  wings(g, p.x, p.y, t, 0xeef4f8);
  oval(g, p.x, p.y, 2.6, 1.8, 0xf3c64b, 1, INK, 0.6);
  strokeLine(g, [p.x, p.y - 1.6, p.x, p.y + 1.6], 0.9, 0x2b2622);
  return p;
}

/** Two notes drifting 16 px sideways and 30 px up. */
export function tuneNotes(g: Graphics, x: number, y: number, t: number, side = 1): void {
  for (let i = 0; i < 2; i++) {
    const p = fract(0.5 * t + i / 2);
    noteGlyph(g, x + side * 16 * p, y - 30 * p, 0x3a3a52, 1 - p);
  }
}

/** An eight-pointed star pulsing with the beat; nothing while faint. */
export function starGlint(g: Graphics, x: number, y: number, t: number, size = 4): void {
  const s = Math.max(0, Math.sin(5 * t));
  if (s < 0.05) return;
  const points: number[] = [];
  for (let i = 0; i < 16; i++) {
    const r = (i % 2 === 0 ? size : size * 0.35) * s;
    const a = (i * Math.PI) / 8;
    points.push(x + Math.cos(a) * r, y + Math.sin(a) * r);
  }
  shape(g, points, 0xfffbe0);
}

export function iceCube(g: Graphics, x: number, y: number, r = 4, angle = 0): void {
  shape(g, turnedBox(x, y, 2 * r, 2 * r, angle), 0xdff3fb, 0.95, 0x9fc6dd, 0.8);
  disc(g, x - r * 0.35, y - r * 0.35, r * 0.3, WHITE, 0.9);
}

export function aromaWisps(g: Graphics, x: number, y: number, t: number, colour = 0x9a6a3a): void {
  for (let i = 0; i < 2; i++) {
    const p = fract(0.5 * t + 0.5 * i);
    wisp(g, x + (i - 0.5) * 6, y - 22 * p, 10, 4, colour, (1 - p) * 0.8);
  }
}

/** Three short lines trailing a fast hand (side: which way they trail). */
export function speedLines(g: Graphics, x: number, y: number, side: number, length = 12, alpha = 0.7): void {
  for (let i = -1; i <= 1; i++) strokeLine(g, [x + side * 4, y + i * 4, x + side * (4 + length), y + i * 4], 1, INK, alpha);
}

/** Crumbs thrown out in small arcs. */
export function crumbArc(g: Graphics, x: number, y: number, t: number, colour = 0xd9a95a, n = 4, seed = 0): void {
  for (let i = 0; i < n; i++) {
    const p = fract(1.5 * t + hash1(seed + i));
    const side = (hash1(seed + i + 7) - 0.5) * 28;
    disc(g, x + side * p, y - 10 * Math.sin(p * Math.PI) + 8 * p, 1, colour, 1 - p);
  }
}

/** Rain over the counter, each streak splashing on the ground line. */
export function counterRain(g: Graphics, c: ActContext, t: number, halfWidth = 60, groundY = foodCounterTop(c)): void {
  for (let i = 0; i < 7; i++) {
    const p = fract(1.6 * t + hash1(i + 121));
    const x = c.counterX + (hash1(i + 123) - 0.5) * 2 * halfWidth;
    const y = groundY - 40 * (1 - p);
    strokeLine(g, [x, y - 8, x - 1.5, y], 1, 0x7fa6c4, 0.75);
    if (p > 0.8) {
      g.moveTo(x - 4, groundY).arc(x, groundY, 4, Math.PI, 0);
      g.stroke({ width: 0.8, color: 0x7fa6c4, alpha: 0.8 });
    }
  }
}

export function puddle(g: Graphics, x: number, y: number, rx: number, alpha = 0.5): void {
  oval(g, x, y, rx, rx * 0.25, 0x9fc8e0, alpha);
}

/** A mark above the head: "!" alarm, "?" puzzlement, anything else anger. */
export function headMark(g: Graphics, c: ActContext, mark = '!', alpha = 1): void {
  const x = c.x + c.dir * 22;
  const y = c.y - 160;
  if (alpha <= 0) return;
  if (mark === '!') {
    g.roundRect(x - 1.6, y - 12, 3.2, 8, 1.5).fill({ color: 0xd9544d, alpha });
    disc(g, x, y, 1.8, 0xd9544d, alpha);
  } else if (mark === '?') {
    g.moveTo(x - 3, y - 9).bezierCurveTo(x - 3, y - 14, x + 4, y - 14, x + 4, y - 9).quadraticCurveTo(x + 4, y - 6, x, y - 4);
    g.stroke({ width: 1.8, color: 0x3f7fb5, alpha, cap: 'round' });
    disc(g, x, y, 1.4, 0x3f7fb5, alpha);
  } else {
    for (let i = 0; i < 4; i++) {
      const a = (i * Math.PI) / 2 + Math.PI / 4;
      strokeLine(g, [x + Math.cos(a) * 2, y - 6 + Math.sin(a) * 2, x + Math.cos(a) * 5, y - 6 + Math.sin(a) * 5], 1.6, 0xd9544d, alpha);
    }
  }
}

/** A tub of ice with cold bubbles rising from it. */
export function iceTub(g: Graphics, x: number, y: number, t: number): void {
  g.moveTo(x - 14, y - 12).lineTo(x + 14, y - 12).lineTo(x + 11, y).lineTo(x - 11, y).closePath().fill({ color: 0x7fb6d9 }).stroke({ width: 1, color: INK });
  for (let i = 0; i < 4; i++) iceCube(g, x - 8 + i * 5, y - 13, 2.4, i * 0.4);
  for (let i = 0; i < 3; i++) {
    const p = fract(0.7 * t + i / 3);
    g.circle(x - 6 + i * 6, y - 16 - 12 * p, 1 + p).stroke({ width: 0.7, color: 0xdff3fb, alpha: 1 - p });
  }
}

/** Three short strokes either side of a shaken thing. */
export function shakeMarks(g: Graphics, x: number, y: number, t: number): void {
  const jitter = Math.sin(30 * t) * 1.5;
  for (const side of [-1, 1]) {
    for (let i = -1; i <= 1; i++) strokeLine(g, [x + side * (10 + jitter), y + i * 4, x + side * (15 + jitter), y + i * 5], 1.1, INK, 0.8);
  }
}

/** A pile of banknotes with small offsets and slants. */
export function billStack(g: Graphics, art: ArtBaker, x: number, y: number, count: number, side = 1): void {
  const bill = art.bill();
  for (let i = 0; i < count; i++) drawTextureAt(g, bill, x + side * (hash1(i + 131) - 0.5) * 6, y - i * 1.4, 20, 12, { ay: 1, rot: (hash1(i + 137) - 0.5) * 0.4, flip: side });
}

/** A clear blue plastic sheet through the points [x0, y0, …], inked, with three fold lines. */
export function tarpSheet(g: Graphics, ...points: number[]): void {
  if (points.length < 6) return;
  shape(g, points, 0xbfe0f2, 0.45, INK, 1);
  const n = points.length / 2;
  for (let f = 1; f <= 3; f++) {
    const u = f / 4;
    const a = Math.floor(u * (n - 1));
    const b = Math.min(n - 1, a + 1);
    strokeLine(g, [points[2 * a], points[2 * a + 1], points[2 * b] * 0.5 + points[2 * a] * 0.5, points[2 * b + 1] * 0.5 + points[2 * a + 1] * 0.5 + 6], 0.8, WHITE, 0.8);
  }
}

/** A clear glass filled to `fill` with a colour, ice cubes in it. */
export function drinkGlass(g: Graphics, x: number, y: number, colour: number, fill = 0.7, h = 14, w = 9, ice = 0): void {
  const inner = Math.max(0, Math.min(1, fill)) * (h - 1.5);
  if (inner > 0) g.rect(x - w / 2 + 1, y - 1 - inner, w - 2, inner).fill({ color: colour });
  for (let i = 0; i < ice; i++) iceCube(g, x - w / 4 + (i % 2) * (w / 2), y - 3 - inner * 0.7 + Math.floor(i / 2) * 2.5, 1.7, 0.4 * i);
  g.moveTo(x - w / 2, y - h).lineTo(x - w / 2 + 0.8, y).lineTo(x + w / 2 - 0.8, y).lineTo(x + w / 2, y - h);
  g.stroke({ width: 1, color: INK, alpha: 0.9 });
}

/** Upturned glasses stacked 2.4 px apart. */
export function glassStack(g: Graphics, x: number, y: number, count: number, w = 9): void {
  for (let i = 0; i < count; i++) {
    const gy = y - i * 2.4;
    g.moveTo(x - w / 2 + 0.8, gy - 12).lineTo(x - w / 2, gy).lineTo(x + w / 2, gy).lineTo(x + w / 2 - 0.8, gy - 12).closePath();
    g.fill({ color: 0xeaf4fa, alpha: 0.7 }).stroke({ width: 0.9, color: INK, alpha: 0.9 });
  }
}
