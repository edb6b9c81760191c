import { paperColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';

const saddle = 0x4a4440;
const lamp = 0xf6e2a8;
const tailRed = 0xd9544d;
const board = 0x3c3a38;

/** A bicycle frame of the colour on 240 × 150, wheels left out. */
export function paintBicycle(p: RoughPainter, colour: number): void {
  p.shadow(120, 146, 100, 5);
  p.line([[52, 108], [118, 94], [170, 52], [98, 52], [52, 108]], { stroke: colour, w: 5 });
  p.line([[98, 52], [118, 94]], { stroke: colour, w: 5 });
  p.line([[170, 52], [188, 108]], { stroke: colour, w: 5 });
  p.line([[170, 52], [176, 36], [196, 34]], { w: 3 });
  p.round(82, 42, 36, 12, 6, { fill: saddle, shade: false, w: 2 });
  p.rect(38, 78, 44, 12, { fill: c.steel, w: 2 });
  p.circle(118, 94, 9, { fill: c.steel, shade: false, w: 2 });
}

/** A small car of the colour on 420 × 200, wheels left out. */
export function paintCar(p: RoughPainter, colour: number): void {
  p.shadow(210, 192, 190, 8);
  p.path(
    'M26 150 L26 118 Q30 100 70 96 L112 50 Q120 42 140 42 L270 40 Q292 40 306 54 L352 96 Q392 100 396 124 L396 150 Q396 162 384 162 L36 162 Q26 162 26 150 Z',
    { fill: colour, gap: 8 },
  );
  p.poly([[124, 56], [196, 54], [196, 98], [88, 98]], { fill: c.glass, shade: false, alpha: 0.55, w: 3 });
  p.poly([[210, 54], [276, 54], [322, 98], [210, 98]], { fill: c.glass, shade: false, alpha: 0.55, w: 3 });
  p.line([[206, 50], [206, 160]], { w: 2.4 });
  p.line([[222, 114], [240, 114]], { w: 3 });
  p.ellipse(386, 120, 10, 8, { fill: lamp, shade: false, w: 2 });
  p.rect(24, 118, 12, 18, { fill: tailRed, shade: false, w: 2 });
}

/** A city bus of the colour on 900 × 300. */
export function paintBus(p: RoughPainter, colour: number): void {
  p.shadow(450, 292, 430, 10);
  p.round(20, 40, 860, 230, 30, { fill: colour, gap: 10, shadeAlpha: 0.25, w: 3.5 });
  p.rect(20, 190, 860, 26, { fill: paperColor, shade: false, w: 2 });
  for (let i = 0; i < 7; i++) p.rect(70 + 110 * i, 70, 90, 90, { fill: c.glass, shade: false, alpha: 0.8, w: 3 });
  p.rect(780, 60, 90, 120, { fill: c.glass, shade: false, alpha: 0.85, w: 3 });
  p.rect(800, 44, 70, 22, { fill: board, shade: false, w: 2 });
  p.ellipse(872, 230, 9, 8, { fill: lamp, shade: false, w: 2 });
}
