import { paperColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';

const brown = 0x6b5136;
const cabinet = 0x4e8b6a;
const cabinetDoor = 0x3f7a5c;
const caseGlass = 0xe8f4f8;
const noodle = 0xf1d98a;
const meat = 0xc0543a;
const fishBall = 0xf6efe0;
const stove = 0x5d4a3a;
const flame = 0xe07b2a;
const pot = 0xc9d1d8;
const potHatch = 0x9aa3ad;
const roof = 0xd9dfe4;
const roofHatch = 0xaab3bb;
const bulb = 0xfff3b0;

/** The sign's words: always written left to right, on the board wherever the cart faces. */
export const NOODLE_SIGN = 'HỦ TIẾU GÕ';

function wheel(p: RoughPainter, x: number): void {
  p.circle(x, 236, 24, { fill: c.tire, shade: false, w: 3 });
  p.circle(x, 236, 7, { fill: c.steel, shade: false, w: 2 });
  for (let k = 0; k < 4; k++) {
    const a = (k * Math.PI) / 4;
    p.line([[x - 17 * Math.cos(a), 236 - 17 * Math.sin(a)], [x + 17 * Math.cos(a), 236 + 17 * Math.sin(a)]], { stroke: c.steel, w: 1.6 });
  }
}

function glassCase(p: RoughPainter): void {
  p.rect(46, 76, 150, 66, { fill: caseGlass, shade: false, alpha: 0.85, w: 2.5 });
  for (let k = 0; k < 4; k++) p.path(`M${58 + 14 * k} 96 q4 -8 7 0 q3 8 7 0`, { stroke: noodle, w: 3 });
  p.round(120, 88, 26, 16, 5, { fill: meat, w: 1.6 });
  for (let k = 0; k < 4; k++) p.circle(156 + 10 * (k % 2), 92 + 12 * Math.floor(k / 2), 5, { fill: fishBall, shade: false, w: 1.4 });
  p.path('M70 118 Q74 136 98 136 Q122 136 126 118 Z', { fill: c.bowlOut, w: 2 });
}

/** The night noodle cart on 320 × 270; mirrored, all but the sign's words is flipped left to right. */
export function paintNoodleCart(p: RoughPainter, mirrored: boolean): void {
  const { ctx } = p;
  ctx.save();
  if (mirrored) {
    ctx.translate(320, 0);
    ctx.scale(-1, 1);
  }
  p.shadow(160, 262, 140, 8);
  p.line([[48, 166], [8, 136], [8, 152]], { stroke: brown, w: 5 });
  p.rect(40, 142, 250, 84, { fill: cabinet, gap: 6 });
  p.rect(40, 142, 250, 8, { fill: 0xffffff, shade: false, w: 2 });
  for (const x of [56, 136, 216]) {
    p.rect(x, 158, 64, 56, { fill: cabinetDoor, w: 2.5 });
    p.circle(x + 54, 186, 3, { fill: 0xf2c43d, shade: false, w: 1.2 });
  }
  wheel(p, 86);
  wheel(p, 244);
  glassCase(p);
  p.rect(204, 112, 80, 30, { fill: stove });
  p.rect(210, 106, 68, 8, { fill: flame, shade: false, w: 1.6 });
  p.rect(206, 50, 72, 62, { fill: pot, shade: potHatch });
  p.ellipse(242, 50, 38, 8, { fill: pot, shade: false, w: 2.5 });
  p.line([[270, 46], [292, 20]], { stroke: brown, w: 3 });
  for (const x of [48, 284]) p.line([[x, 142], [x, 26]], { stroke: brown, w: 5 });
  p.poly([[30, 26], [302, 26], [292, 10], [40, 10]], { fill: roof, shade: roofHatch });
  p.rect(70, 26, 150, 26, { fill: paperColor, shade: false, w: 2.5 });
  p.line([[246, 26], [246, 36]], { w: 1.5 });
  p.circle(246, 42, 6, { fill: bulb, shade: false, w: 1.6 });
  ctx.restore();
  ctx.save();
  ctx.fillStyle = '#c23a2c';
  ctx.font = 'bold 19px sans-serif';
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  ctx.fillText(NOODLE_SIGN, mirrored ? 175 : 145, 40);
  ctx.restore();
}
