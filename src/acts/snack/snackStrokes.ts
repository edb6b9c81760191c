// The snack kit's effect strokes: cooking (steam, smoke, oil, flames,
// embers, kernels), the cook's own marks (sweat, snores, a start, a shine)
// and the street's (flies, rain, heat, clangs, a glove's sheen).

import type { Graphics } from 'pixi.js';
import { INK, disc, grain, hash1, oval, strokeLine, zLetter } from '../kit';
import type { ActPoint } from '../types';
import { clipOf } from './snackKit';

const fract = (v: number) => v - Math.floor(v);

export interface WispStyle {
  n?: number;
  h?: number;
  w?: number;
  alpha?: number;
  colour?: number;
  size?: number;
}

/** Wavy lines of steam rising from a point. */
export function steamWisps(g: Graphics, x: number, y: number, t: number, style: WispStyle = {}): void {
  const { n = 3, h = 40, w = 10, alpha = 0.75, colour = 0xa9b6c2, size = 1 } = style;
  const length = (8 + 0.35 * h) * size;
  for (let i = 0; i < n; i++) {
    const phase = fract(0.5 * t + i / n + 0.3 * hash1(i));
    const x0 = x + (hash1(i + 3) - 0.5) * w;
    const y0 = y - phase * h * 0.6;
    const points: number[] = [];
    for (let s = 0; s <= 4; s++) points.push(x0 + Math.sin(s * 1.6 + t * 3 + i) * 3 * size, y0 - (s / 4) * length);
    strokeLine(g, points, 1.5 * size, colour, alpha * Math.sin(phase * Math.PI));
  }
}

/** Grey puffs rising h and growing. */
export function smokePuffs(g: Graphics, x: number, y: number, t: number, n = 5, h = 60): void {
  for (let i = 0; i < n; i++) {
    const p = fract(0.4 * t + i / n);
    disc(g, x + Math.sin(t * 1.3 + i * 2) * 6 * p, y - p * h, 2 + 6 * p, 0x8d8983, 0.35 * Math.sin(p * Math.PI));
  }
}

/** Bubble rings over the oil, popping faster and bigger with the heat. */
export function oilBubbles(g: Graphics, x: number, y: number, rx: number, ry: number, t: number, heat: number): void {
  const n = Math.round(3 + 12 * heat);
  for (let i = 0; i < n; i++) {
    const p = fract(t * (1.5 + 3 * heat) + hash1(i + 11));
    const a = hash1(i + 5) * Math.PI * 2;
    const d = Math.sqrt(hash1(i + 17));
    const r = 0.6 + p * (1.2 + 1.8 * heat);
    g.circle(x + Math.cos(a) * rx * d, y + Math.sin(a) * ry * d, r).stroke({ width: 0.8, color: 0xfff6d0, alpha: 1 - p });
  }
}

/** Hot drops thrown up and falling back; crackle ticks beside them now and then. */
export function oilSpatter(g: Graphics, x: number, y: number, t: number, strength = 1, colour = 0xffd35a): void {
  const n = Math.round(3 + 5 * strength);
  for (let i = 0; i < n; i++) {
    const p = fract(1.3 * t + hash1(i + 2));
    const rise = (30 + 40 * strength) * (0.4 + 0.6 * hash1(i + 9));
    const side = (hash1(i + 4) - 0.5) * 60;
    disc(g, x + side * p, y - rise * p + 70 * p * p, 1.2, colour, 1 - p);
  }
  if (Math.sin(17 * t) > 0.2) {
    for (const s of [-1, 1]) strokeLine(g, [x + s * 22, y - 6, x + s * 26, y - 11], 1.1, INK, 0.8);
  }
}

/** Bits falling from y0 to y1 in the colours in turn; nothing once y0 is below the clip line. */
export function fallingBits(g: Graphics, x: number, y0: number, y1: number, t: number, colours: readonly number[], n = 8, spread = 10, size = 1.4): void {
  const clip = clipOf(g);
  if ((clip !== undefined && y0 > clip) || colours.length === 0 || y1 <= y0) return;
  for (let i = 0; i < n; i++) {
    const p = fract(1.6 * t + i / n);
    grain(g, x + (hash1(i + 31) - 0.5) * spread, y0 + (y1 - y0) * p * p, size, colours[i % colours.length], 1 - 0.3 * p);
  }
}

/** Two drops sliding down 14 px. */
export function sweatDrops(g: Graphics, x: number, y: number, t: number): void {
  for (let i = 0; i < 2; i++) {
    const p = fract(0.8 * t + 0.5 * i);
    oval(g, x + i * 6, y + 14 * p, 1.8, 2.6, 0x8fd0f2, 1 - p, 0x4d8fb5, 0.8);
  }
}

/** Three Z letters rising 26 px and drifting 14 px. */
export function snackSnoreZs(g: Graphics, x: number, y: number, t: number, dir = 1): void {
  for (let i = 0; i < 3; i++) {
    const p = fract(0.45 * t + i / 3);
    zLetter(g, x + dir * 14 * p, y - 26 * p, 3 + 4 * p, INK, 1.4, 1 - p);
  }
}

/** A fly circling a point with flapping wings; answers where it is. */
export function buzzingFly(g: Graphics, x: number, y: number, t: number, radius = 10): ActPoint {
  const fx = x + Math.sin(5.3 * t) * radius + Math.sin(13 * t) * 2;
  const fy = y + (Math.sin(7.1 * t) * radius) / 2 + Math.cos(11 * t) * 1.5;
  const up = Math.sin(60 * t) > 0;
  for (const s of [-1, 1]) oval(g, fx + s * 1.5, fy - (up ? 2.4 : 1.2), 1.3, up ? 2 : 1, 0xdfe6ea, 0.8);
  disc(g, fx, fy, 1.4, 0x3c3a38);
  return { x: fx, y: fy };
}

/** Three short rays fanning above a point: a start. */
export function surpriseRays(g: Graphics, x: number, y: number, alpha = 1): void {
  for (const a of [-0.5, 0, 0.5]) {
    const ux = Math.sin(a);
    const uy = -Math.cos(a);
    strokeLine(g, [x + ux * 6, y + uy * 6, x + ux * 13, y + uy * 13], 1.6, INK, alpha);
  }
}

/** Three small crosses twinkling round a point. */
export function twinkleCrosses(g: Graphics, x: number, y: number, t: number, colour = 0xffd35a): void {
  for (let i = 0; i < 3; i++) {
    const r = 3 * Math.max(0, Math.sin(6 * t + 2.1 * i));
    const cx = x + (hash1(i + 41) - 0.5) * 24;
    const cy = y + (hash1(i + 43) - 0.5) * 16;
    if (r <= 0.2) continue;
    strokeLine(g, [cx - r, cy, cx + r, cy], 1.2, colour);
    strokeLine(g, [cx, cy - r, cx, cy + r], 1.2, colour);
  }
}

/** Slanted rain over a width from y0 to y1; with a ground line, ripples on it. */
export function rainfall(g: Graphics, x: number, y0: number, y1: number, w: number, t: number, groundY?: number): void {
  const span = y1 - y0;
  if (span <= 0) return;
  for (let i = 0; i < 16; i++) {
    const p = fract(1.8 * t + hash1(i + 51));
    const sx = x + (hash1(i + 53) - 0.5) * w;
    const sy = y0 + span * p;
    strokeLine(g, [sx, sy, sx - 3, sy + 9], 1, 0x7fa6c4, 0.7);
  }
  if (groundY === undefined) return;
  for (let i = 0; i < 5; i++) {
    const p = fract(1.2 * t + i / 5);
    g.ellipse(x + (hash1(i + 61) - 0.5) * w, groundY, 2 + 6 * p, 1 + 1.6 * p).stroke({ width: 0.8, color: 0x7fa6c4, alpha: 0.8 * (1 - p) });
  }
}

/** Three wavy lines of heat rising 20 px. */
export function heatShimmer(g: Graphics, x: number, y: number, w: number, t: number, colour = 0xf2a65a): void {
  for (let i = 0; i < 3; i++) {
    const x0 = x + (i - 1) * (w / 3);
    const points: number[] = [];
    for (let s = 0; s <= 4; s++) points.push(x0 + Math.sin(t * 6 + s * 1.5 + i) * 2, y - s * 5);
    strokeLine(g, points, 1.2, colour, 0.6);
  }
}

/** Five blue flame tongues across w, taller with the heat, orange-tipped when very hot. */
export function gasFlames(g: Graphics, x: number, y: number, w: number, t: number, heat: number): void {
  if (heat <= 0) return;
  for (let i = 0; i < 5; i++) {
    const fx = x + (i / 4 - 0.5) * w;
    const h = (4 + 9 * heat) * (0.75 + 0.25 * Math.sin(23 * t + 2 * i));
    g.moveTo(fx - 2, y).quadraticCurveTo(fx - 1.5, y - h * 0.6, fx, y - h).quadraticCurveTo(fx + 1.5, y - h * 0.6, fx + 2, y).fill({ color: 0x4f8fe0, alpha: 0.85 });
    if (heat > 0.8) disc(g, fx, y - h + 1.5, 1.3, 0xffa640, 0.9);
  }
}

/** Six glowing coals and sparks rising 40 px. */
export function embers(g: Graphics, x: number, y: number, w: number, t: number, glow: number): void {
  for (let i = 0; i < 6; i++) {
    const flicker = 0.6 + 0.4 * Math.sin(9 * t + 1.7 * i);
    disc(g, x + (i / 5 - 0.5) * w, y - (i % 2) * 2, 2.2, 0xff5a2a, Math.min(1, glow * flicker));
  }
  const sparks = Math.round(5 * glow);
  for (let i = 0; i < sparks; i++) {
    const p = fract(0.9 * t + i / Math.max(1, sparks));
    disc(g, x + (hash1(i + 71) - 0.5) * w + Math.sin(t * 5 + i) * 3, y - 40 * p, 0.9, 0xffb040, 1 - p);
  }
}

/** Two arcs on one side (+1 ahead, −1 behind): a clang, a sizzle. */
export function soundArcs(g: Graphics, x: number, y: number, t: number, side: number): void {
  if (Math.sin(14 * t) < -0.2) return;
  const mid = side >= 0 ? 0 : Math.PI;
  for (const r of [6, 11]) {
    g.moveTo(x + r * Math.cos(mid - 0.6), y + r * Math.sin(mid - 0.6));
    g.arc(x, y, r, mid - 0.6, mid + 0.6);
    g.stroke({ width: 1.2, color: INK, alpha: 0.8 });
  }
}

/** A clear plastic glove over a hand; left out at the counter's edge and below it. */
export function plasticGlove(g: Graphics, x: number, y: number, side: number): void {
  const clip = clipOf(g);
  if (clip !== undefined && y > clip - 4) return;
  g.ellipse(x + side * 1.5, y, 6, 5).fill({ color: 0xffffff, alpha: 0.45 }).stroke({ width: 0.8, color: 0xb9c6cf });
}

/** Kernels over a pan (every fourth a shrimp, every fifth a bit of onion), jumping with a toss. */
export function cornHeap(g: Graphics, x: number, y: number, rx: number, t: number, jump = 0, n = 16): void {
  for (let i = 0; i < n; i++) {
    const colour = i % 5 === 4 ? 0x6aa84f : i % 4 === 3 ? 0xe07a4a : 0xf4cf45;
    const up = jump * Math.max(0, Math.sin(9 * t + 1.3 * i));
    const kx = x + (hash1(i + 81) - 0.5) * 2 * rx;
    const ky = y - 3 * hash1(i + 83) - up;
    oval(g, kx, ky, 1.6, 1.3, colour, 1, INK, 0.4);
  }
}
