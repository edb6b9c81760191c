import rough from 'roughjs/bin/rough';
import type { RoughCanvas } from 'roughjs/bin/canvas';
import type { Options } from 'roughjs/bin/core';
import { hexColor, inkColor, shadeColor } from './palette';

/** A point of a polygon, line or curve: [x, y] in logical pixels. */
export type Point = [number, number];

/** How a rough shape is painted; every field is optional. */
export interface PaintOptions {
  /** Fill colour; without it the shape gets neither fill nor hatching. */
  fill?: number;
  /** Hatching colour, or false for none; by default the fill darkened by 0.22. */
  shade?: number | false;
  /** Opacity of the hatching relative to `alpha`. */
  shadeAlpha?: number;
  /** Distance between hatching lines. */
  gap?: number;
  /** Outline colour; null for no outline. */
  stroke?: number | null;
  /** Outline width. */
  w?: number;
  /** Roughness of outline and hatching; the flat fill uses 0.8 of it. */
  rough?: number;
  bowing?: number;
  /** Opacity of the whole shape. */
  alpha?: number;
}

type RoughDraw = (canvas: RoughCanvas, options: Options) => void;

const SEED_SPAN = 2_000_000;
const SHADOW = '#3a2c20';

/** Numbers inside path text: plain decimals, never exponent notation. */
function num(n: number): string {
  const text = String(n);
  return text.includes('e') ? n.toFixed(6).replace(/\.?0+$/, '') : text;
}

/**
 * Paints rough shapes in the street's one style: a wobbly flat fill, a pencil
 * hatching in a darker tone over it and an ink outline on top. Every Rough.js
 * pass takes the next seed, so the order of calls fixes every stroke and one
 * seed always gives the same picture.
 */
export class RoughPainter {
  readonly ctx: CanvasRenderingContext2D;
  seed: number;
  private readonly rc: RoughCanvas;

  constructor(ctx: CanvasRenderingContext2D, seed: number) {
    this.ctx = ctx;
    this.rc = rough.canvas(ctx.canvas as HTMLCanvasElement);
    this.seed = (seed % SEED_SPAN) + 1;
  }

  next(): number {
    this.seed += 7;
    return this.seed;
  }

  /** Makes what follows independent of what was drawn before it. */
  reseed(n: number): void {
    this.seed = (n % SEED_SPAN) + 1;
  }

  rect(x: number, y: number, w: number, h: number, o: PaintOptions = {}): void {
    this.paint(o, (rc, opts) => rc.rectangle(x, y, w, h, opts));
  }

  round(x: number, y: number, w: number, h: number, r: number, o: PaintOptions = {}): void {
    const d =
      `M${num(x + r)} ${num(y)} H${num(x + w - r)} Q${num(x + w)} ${num(y)} ${num(x + w)} ${num(y + r)} ` +
      `V${num(y + h - r)} Q${num(x + w)} ${num(y + h)} ${num(x + w - r)} ${num(y + h)} ` +
      `H${num(x + r)} Q${num(x)} ${num(y + h)} ${num(x)} ${num(y + h - r)} ` +
      `V${num(y + r)} Q${num(x)} ${num(y)} ${num(x + r)} ${num(y)} Z`;
    this.path(d, o);
  }

  ellipse(cx: number, cy: number, rx: number, ry: number, o: PaintOptions = {}): void {
    this.paint(o, (rc, opts) => rc.ellipse(cx, cy, 2 * rx, 2 * ry, opts));
  }

  circle(cx: number, cy: number, r: number, o: PaintOptions = {}): void {
    this.paint(o, (rc, opts) => rc.circle(cx, cy, 2 * r, opts));
  }

  poly(points: Point[], o: PaintOptions = {}): void {
    this.paint(o, (rc, opts) => rc.polygon(points, opts));
  }

  path(d: string, o: PaintOptions = {}): void {
    this.paint(o, (rc, opts) => rc.path(d, opts));
  }

  /** An open line, never filled or hatched. */
  line(points: Point[], o: PaintOptions = {}, curved = false): void {
    const { fill: _fill, ...outline } = o;
    this.paint(outline, (rc, opts) => (curved ? rc.curve(points, opts) : rc.linearPath(points, opts)));
  }

  flat(x: number, y: number, w: number, h: number, colour: number, alpha = 1): void {
    const { ctx } = this;
    ctx.save();
    ctx.globalAlpha = alpha;
    ctx.fillStyle = hexColor(colour);
    ctx.fillRect(x, y, w, h);
    ctx.restore();
  }

  shadow(cx: number, cy: number, rx: number, ry: number, alpha = 0.12): void {
    const { ctx } = this;
    ctx.save();
    ctx.globalAlpha = alpha;
    ctx.fillStyle = SHADOW;
    ctx.beginPath();
    ctx.ellipse(cx, cy, rx, ry, 0, 0, Math.PI * 2);
    ctx.fill();
    ctx.restore();
  }

  /**
   * A wobbly horizontal line whose ends meet the neighbouring tile's: both
   * waves complete whole periods over the width, so tiles join without a step.
   */
  seamless(y: number, width: number, colour = inkColor, lineWidth = 4, amplitude = 1.6, phase = 0): void {
    const { ctx } = this;
    ctx.save();
    ctx.strokeStyle = hexColor(colour);
    ctx.lineCap = 'round';
    for (let k = 0; k < 2; k++) {
      ctx.globalAlpha = k === 0 ? 1 : 0.45;
      ctx.beginPath();
      for (let x = 0; x <= width; x += 8) {
        const dy = seamlessOffset(x, width, amplitude, phase, k);
        if (x === 0) ctx.moveTo(0, y + dy);
        else ctx.lineTo(x, y + dy);
      }
      ctx.lineWidth = k === 0 ? lineWidth : 0.6 * lineWidth;
      ctx.stroke();
    }
    ctx.restore();
  }

  private paint(o: PaintOptions, draw: RoughDraw): void {
    const r = o.rough ?? 1.2;
    const b = o.bowing ?? 1;
    const alpha = o.alpha ?? 1;
    const { ctx, rc } = this;
    ctx.save();
    ctx.globalAlpha = alpha;
    if (o.fill !== undefined) {
      const fill = hexColor(o.fill);
      draw(rc, { fill, fillStyle: 'solid', stroke: 'none', roughness: 0.8 * r, bowing: b, seed: this.next() });
      if (o.shade !== false) {
        const hatch = typeof o.shade === 'number' ? o.shade : shadeColor(o.fill, 0.22);
        ctx.globalAlpha = alpha * (o.shadeAlpha ?? 0.4);
        draw(rc, {
          fill: hexColor(hatch),
          fillStyle: 'hachure',
          hachureGap: o.gap ?? 7,
          fillWeight: 1.3,
          hachureAngle: -41,
          stroke: 'none',
          roughness: r,
          bowing: b,
          seed: this.next(),
        });
        ctx.globalAlpha = alpha;
      }
    }
    const stroke = o.stroke === undefined ? inkColor : o.stroke;
    if (stroke !== null) {
      draw(rc, { stroke: hexColor(stroke), strokeWidth: o.w ?? 3, roughness: r, bowing: b, seed: this.next() });
    }
    ctx.restore();
  }
}

/** Vertical offset of the seamless line at x in pass k. */
export function seamlessOffset(x: number, width: number, amplitude: number, phase: number, k: number): number {
  const s = (x / width) * Math.PI * 2;
  return amplitude * (Math.sin(4 * s + phase + k) + 0.6 * Math.sin(9 * s + 2 * phase + 2 * k));
}
