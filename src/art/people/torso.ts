import { paperColor, shadeColor, streetPalette as c } from '../palette';
import type { Point, RoughPainter } from '../RoughPainter';

const white = 0xffffff;
const scarfRed = 0xd9443a;
const uniformRed = 0xc8272d;
const gold = 0xf2c43d;
const brass = 0xd9b24a;
const belt = 0x2b2b2b;
const vestButton = 0xe8d6b4;
const zip = 0x9aa3ad;
const reflective = 0xc8e63a;
const silver = 0xe8eef2;

const neckline = 'M32 8 Q42 18 52 8';
/** The body polygon's left and right edges at height y (it widens from 52 at the shoulders to 68 at the hem). */
const leftAt = (y: number) => 16 - ((y - 8) * 8) / 72;
const rightAt = (y: number) => 68 + ((y - 8) * 8) / 72;

function buttonLine(p: RoughPainter, from = 22): void {
  p.line([[42, from], [42, 78]], { w: 1.5 });
}

function dress(p: RoughPainter, shirt: number): void {
  p.poly([[18, 8], [66, 8], [62, 44], [22, 44]], { fill: shirt, gap: 6 });
  p.poly([[22, 44], [62, 44], [80, 94], [4, 94]], { fill: shirt, gap: 6 });
  p.rect(20, 40, 44, 7, { fill: shadeColor(shirt, -0.25), w: 2 });
  p.path(neckline, { w: 2.5 });
  for (const x of [22, 42, 62]) p.line([[x, 50], [x + 0.35 * (x - 42), 90]], { stroke: shadeColor(shirt, -0.2), w: 2 });
}

function stripes(p: RoughPainter, shirt: number): void {
  p.path(neckline, { w: 2.5 });
  for (let y = 22; y + 6 <= 77; y += 14) {
    const band: Point[] = [[leftAt(y), y], [rightAt(y), y], [rightAt(y + 6), y + 6], [leftAt(y + 6), y + 6]];
    p.poly(band, { fill: shadeColor(shirt, -0.35), shade: false, stroke: null });
  }
}

function uniform(p: RoughPainter, shirt: number, traffic: boolean): void {
  p.poly([[28, 8], [42, 22], [56, 8], [50, 4], [34, 4]], { fill: shadeColor(shirt, -0.1), w: 2 });
  for (const x of [26, 52]) {
    p.rect(x, 10, 8, 6, { fill: uniformRed, shade: false, w: 1.2 });
    p.circle(x + 4, 13, 1.5, { fill: gold, shade: false, stroke: null });
  }
  const epaulette = traffic ? shadeColor(shirt, -0.2) : uniformRed;
  p.rect(10, 8, 16, 7, { fill: epaulette, shade: false, w: 1.6 });
  p.rect(58, 8, 16, 7, { fill: epaulette, shade: false, w: 1.6 });
  buttonLine(p, 24);
  for (const y of [32, 46, 60]) p.circle(42, y, 2.2, { fill: gold, shade: false, w: 1 });
  for (const x of [20, 48]) p.rect(x, 28, 16, 14, { fill: shadeColor(shirt, -0.08), w: 1.6 });
  p.rect(10, 66, 64, 8, { fill: belt, shade: false, w: 1.6 });
  p.rect(37, 65, 10, 10, { fill: brass, shade: false, w: 1.4 });
  if (!traffic) return;
  p.poly([[14, 22], [34, 22], [34, 64], [12, 64]], { fill: reflective, shade: false, w: 2 });
  p.poly([[50, 22], [70, 22], [72, 64], [50, 64]], { fill: reflective, shade: false, w: 2 });
  for (const y of [44, 54]) {
    p.rect(14, y, 20, 4, { fill: silver, shade: false, stroke: null });
    p.rect(50, y, 21, 4, { fill: silver, shade: false, stroke: null });
  }
  const { ctx } = p;
  ctx.save();
  ctx.fillStyle = '#2e2a28';
  ctx.font = 'bold 8px sans-serif';
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  ctx.fillText('CSGT', 24, 36);
  ctx.restore();
}

/** The marks that make a top of the body polygon. */
function marks(p: RoughPainter, shirt: number, top: string, accent: number): void {
  switch (top) {
    case 'hoodie':
      p.path('M24 8 Q42 -4 60 8 Q42 20 24 8 Z', { fill: shadeColor(shirt, -0.15), w: 2.5 });
      p.line([[36, 14], [35, 34]], { stroke: paperColor, w: 2 });
      p.line([[48, 14], [49, 34]], { stroke: paperColor, w: 2 });
      p.rect(24, 52, 40, 20, { fill: shadeColor(shirt, -0.1), w: 2 });
      return;
    case 'polo':
      p.poly([[30, 8], [38, 18], [42, 12], [46, 18], [54, 8]], { fill: shadeColor(shirt, 0.2), w: 2 });
      p.line([[42, 12], [42, 32]], { w: 1.6 });
      for (const y of [20, 28]) p.circle(42, y, 2, { fill: paperColor, shade: false, w: 1 });
      return;
    case 'stripe':
      return stripes(p, shirt);
    case 'jacket':
      p.line([[42, 10], [42, 78]], { stroke: zip, w: 2.4 });
      p.path('M28 8 Q42 24 56 8', { stroke: shadeColor(shirt, -0.25), w: 4 });
      p.rect(10, 70, 64, 8, { fill: shadeColor(shirt, -0.12), w: 2 });
      return;
    case 'school':
      p.poly([[30, 8], [54, 8], [42, 24]], { fill: white, shade: false, w: 2 });
      p.poly([[40, 24], [33, 44], [38, 46], [42, 28]], { fill: scarfRed, shade: false, w: 1.6 });
      p.poly([[44, 24], [51, 42], [46, 45], [42, 28]], { fill: scarfRed, shade: false, w: 1.6 });
      p.circle(42, 24, 4, { fill: scarfRed, shade: false, w: 1.6 });
      buttonLine(p, 30);
      return;
    case 'tank':
      p.poly([[16, 8], [28, 8], [24, 24], [14, 26]], { fill: c.skin, shade: false, w: 2 });
      p.poly([[68, 8], [56, 8], [60, 24], [70, 26]], { fill: c.skin, shade: false, w: 2 });
      p.path('M30 8 Q42 28 54 8 Z', { fill: c.skin, shade: false, w: 2 });
      return;
    case 'shirt':
      p.poly([[30, 8], [54, 8], [42, 22]], { fill: white, shade: false, w: 2 });
      buttonLine(p);
      return;
    case 'baba':
      p.line([[42, 8], [42, 80]], { w: 2 });
      for (const y of [30, 50]) p.circle(48, y, 2.5, { fill: c.hair, shade: false, w: 1 });
      return;
    case 'vest':
      p.poly([[30, 8], [54, 8], [42, 46]], { fill: white, shade: false, w: 2 });
      p.poly([[40, 12], [44, 12], [46, 36], [42, 42], [38, 36]], { fill: accent, shade: false, w: 1.5 });
      p.poly([[30, 8], [42, 46], [24, 30]], { fill: shadeColor(shirt, -0.15), w: 2 });
      p.poly([[54, 8], [42, 46], [60, 30]], { fill: shadeColor(shirt, -0.15), w: 2 });
      for (const y of [54, 66]) p.circle(42, y, 2.4, { fill: vestButton, shade: false, w: 1 });
      p.poly([[56, 30], [64, 30], [62, 36], [57, 36]], { fill: white, shade: false, w: 1.2 });
      return;
    case 'police':
    case 'csgt':
      return uniform(p, shirt, top === 'csgt');
    case 'militia':
      p.path(neckline, { w: 2.5 });
      p.rect(8, 22, 14, 9, { fill: scarfRed, shade: false, w: 1.6 });
      p.rect(48, 28, 16, 6, { fill: white, shade: false, w: 1.2 });
      buttonLine(p);
      return;
    case 'apron': {
      const strap = shadeColor(accent, 0.15);
      p.poly([[26, 22], [58, 22], [64, 82], [20, 82]], { fill: accent, gap: 6 });
      p.line([[28, 22], [34, 6]], { stroke: strap, w: 2.5 });
      p.line([[56, 22], [50, 6]], { stroke: strap, w: 2.5 });
      p.rect(32, 50, 20, 14, { fill: strap, w: 1.6 });
      return;
    }
    default:
      p.path(neckline, { w: 2.5 });
  }
}

/** The upper body on 84 × 96, cut as its top: a dress, or the body with the top's marks. */
export function paintTorso(p: RoughPainter, shirt: number, top: string, accent: number): void {
  if (top === 'dress') return dress(p, shirt);
  p.poly([[16, 8], [68, 8], [76, 80], [8, 80]], { fill: shirt, gap: 6 });
  marks(p, shirt, top, accent);
}
