import { toppingCatalog } from '../../content';
import { paperColor, shadeColor } from '../palette';
import type { PaintOptions } from '../RoughPainter';
import type { RoughPainter } from '../RoughPainter';

/** How each topping shape is drawn around (x, y) in its colour C. */
type ShapeDraw = (p: RoughPainter, x: number, y: number, C: number, o: (extra: PaintOptions) => PaintOptions) => void;

const iceLine = 0x8fb8cf;
const pearlLine = 0x2a1d14;

const shapes: Readonly<Record<string, ShapeDraw>> = {
  leaf: (p, x, y, C, o) => {
    p.path(`M${x - 14} ${y} Q${x - 6} ${y - 12} ${x + 4} ${y - 4} Q${x - 4} ${y + 6} ${x - 14} ${y} Z`, o({ fill: C }));
    p.path(`M${x} ${y + 2} Q${x + 10} ${y - 10} ${x + 18} ${y - 2} Q${x + 10} ${y + 8} ${x} ${y + 2} Z`, o({ fill: shadeColor(C, -0.2) }));
  },
  egg: (p, x, y, C, o) => {
    p.path(
      `M${x - 15} ${y} Q${x - 14} ${y - 9} ${x - 3} ${y - 8} Q${x + 8} ${y - 11} ${x + 16} ${y - 2} Q${x + 17} ${y + 7} ${x + 4} ${y + 7} Q${x - 12} ${y + 9} ${x - 15} ${y} Z`,
      o({ fill: paperColor }),
    );
    p.circle(x + 1, y - 1, 6, o({ fill: C }));
  },
  floss: (p, x, y, C, o) => {
    for (let k = 0; k < 6; k++) p.path(`M${x - 14 + 5 * k} ${y + 4} q3 -8 6 -2 q3 6 6 -4`, o({ stroke: C, w: 2.2, rough: 1.4 }));
  },
  bits: (p, x, y, C, o) => {
    for (let k = 0; k < 8; k++) p.ellipse(x - 14 + ((7 * k) % 28), y - 5 + ((5 * k) % 10), 2.6, 2, o({ fill: C, stroke: shadeColor(C, 0.3), w: 1 }));
  },
  mound: (p, x, y, C, o) => {
    p.path(`M${x - 16} ${y + 4} Q${x - 12} ${y - 10} ${x} ${y - 10} Q${x + 12} ${y - 10} ${x + 16} ${y + 4} Z`, o({ fill: C, shade: shadeColor(C, 0.22), gap: 4 }));
  },
  strips: (p, x, y, C, o) => {
    for (let k = 0; k < 5; k++) p.line([[x - 14 + 6 * k, y + 5 - 3 * (k % 2)], [x - 8 + 6 * k, y - 6 + (k % 3)]], o({ stroke: C, w: 3.2 }));
  },
  cubes: (p, x, y, C, o) => {
    for (let k = 0; k < 3; k++) {
      const cx = x - 16 + 11 * k;
      const cy = y - 6 + 4 * (k % 2);
      p.rect(cx, cy, 10, 10, o({ fill: C, stroke: iceLine, w: 1.6 }));
      p.line([[cx + 2, cy + 2.5], [cx + 6, cy + 2.5]], o({ stroke: 0xffffff, w: 1.4 }));
    }
  },
  drizzle: (p, x, y, C, o) => {
    p.path(`M${x - 18} ${y} q5 -6 9 0 q5 6 9 0 q5 -6 9 0 q5 6 9 0`, o({ stroke: C, w: 3.2 }));
  },
  pearls: (p, x, y, C, o) => {
    for (let k = 0; k < 6; k++) p.circle(x - 14 + 12 * (k % 3), y + 8 * Math.floor(k / 3), 4.5, o({ fill: C, stroke: pearlLine, w: 1.2 }));
  },
  slices: (p, x, y, C, o) => {
    for (let k = 0; k < 3; k++) p.ellipse(x - 10 + 10 * k, y - 1 + 2 * (k % 2), 9, 5, o({ fill: k % 2 === 0 ? C : shadeColor(C, -0.12), w: 1.6 }));
  },
  sticks: (p, x, y, C, o) => {
    for (let k = 0; k < 6; k++) p.line([[x - 15 + 5 * k, y + 4], [x - 12 + 5 * k, y - 6]], o({ stroke: C, w: 2.4 }));
  },
  rolls: (p, x, y, C, o) => {
    p.round(x - 18, y - 6, 18, 9, 4, o({ fill: C, w: 1.6 }));
    p.round(x, y - 3, 18, 9, 4, o({ fill: shadeColor(C, -0.12), w: 1.6 }));
  },
  beans: (p, x, y, C, o) => {
    for (let k = 0; k < 6; k++) p.ellipse(x - 12 + 11 * (k % 3), y - 3 + 7 * Math.floor(k / 3), 4, 3, o({ fill: C, stroke: shadeColor(C, 0.3), w: 1.2 }));
  },
  swirl: (p, x, y, C, o) => {
    p.path(`M${x - 12} ${y} Q${x - 12} ${y - 8} ${x} ${y - 8} Q${x + 12} ${y - 8} ${x + 10} ${y} Q${x + 6} ${y + 6} ${x} ${y + 2}`, o({ stroke: C, w: 4, rough: 0.6 }));
  },
  shells: (p, x, y, C, o) => {
    for (let k = 0; k < 3; k++) p.path(`M${x - 16 + 11 * k} ${y + 2} q5 -10 10 0 z`, o({ fill: C, w: 1.5 }));
  },
};

/** Every topping shape is drawn without hatching, with a thin outline of low roughness, unless it says otherwise. */
const toppingPaint = (extra: PaintOptions): PaintOptions => ({ shade: false, w: 1.8, rough: 0.8, ...extra });

/** Draws a topping of the catalog at (x, y); an id the catalog does not know draws nothing. */
export function drawTopping(p: RoughPainter, id: string, x: number, y: number): void {
  if (!toppingCatalog.has(id)) return;
  const { color, shape } = toppingCatalog.get(id);
  if (Object.hasOwn(shapes, shape)) shapes[shape](p, x, y, color, toppingPaint);
}
