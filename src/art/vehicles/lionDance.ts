import type { RoughPainter } from '../RoughPainter';

const red = 0xc8272d;
const gold = 0xf2c43d;
const headRed = 0xd9443a;
const shoe = 0x2b2b2b;
const white = 0xffffff;
const silver = 0xd8dfe6;
const mouth = 0x7a1f1a;
const drumHead = 0xf3e6c8;
const legBrown = 0x8a5a3a;

/** The lion-dance costume on 300 × 220, facing right, with the dancers' four legs. */
export function paintLion(p: RoughPainter): void {
  for (const x of [70, 110, 190, 228]) {
    p.rect(x, 154, 18, 56, { fill: red, w: 2.4 });
    p.ellipse(x + 10, 212, 12, 5, { fill: shoe, shade: false, w: 1.6 });
  }
  p.path('M40 144 Q120 64 250 104 L262 152 Q150 164 40 152 Z', { fill: gold, gap: 6 });
  for (let x = 48; x < 258; x += 16) {
    const y = 152 + 8 * Math.sin((Math.PI * (x - 40)) / 222);
    p.line([[x, y], [x - 2, y + 12]], { stroke: white, w: 2.5 });
  }
  for (let k = 0; k < 5; k++) p.path(`M${80 + 30 * k} ${124 - 4 * k} q12 -14 24 0`, { stroke: red, w: 3 });
  p.path('M42 142 Q14 134 20 112 Q28 98 38 110', { stroke: white, w: 5 });
  p.path('M200 96 Q230 18 288 64 Q300 114 270 138 Q230 144 206 122 Z', { fill: headRed });
  p.path('M234 52 Q236 24 256 28 Q266 38 252 44', { stroke: gold, w: 4 });
  p.circle(244, 66, 5, { fill: silver, shade: false, w: 1.6 });
  for (const [x, y] of [[258, 80], [280, 78]]) {
    p.circle(x, y, 7, { fill: white, shade: false, w: 2 });
    p.circle(x + 1, y, 3, { fill: shoe, shade: false, stroke: null });
  }
  p.path('M246 116 Q268 126 290 110 Q282 132 258 132 Z', { fill: mouth, shade: false, w: 2 });
  for (let k = 0; k < 6; k++) p.line([[236 + 8 * k, 132], [232 + 8 * k, 150]], { stroke: white, w: 2.5 });
  p.path('M248 70 Q262 58 284 66', { stroke: white, w: 4 });
}

/** The lion-dance drum on its stand, on 90 × 90. */
export function paintLionDrum(p: RoughPainter): void {
  p.line([[22, 88], [40, 56]], { stroke: legBrown, w: 4 });
  p.line([[68, 88], [50, 56]], { stroke: legBrown, w: 4 });
  p.round(16, 42, 58, 34, 10, { fill: red });
  p.ellipse(45, 42, 30, 10, { fill: drumHead, w: 2.5 });
  for (const [x, y] of [[28, 60], [45, 64], [62, 60]]) p.circle(x, y, 3, { fill: gold, shade: false, w: 1 });
}
