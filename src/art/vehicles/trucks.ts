import { shadeColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';

const cabWhite = 0xf4f4f0;
const stripeYellow = 0xf2c43d;
const loaderGrey = 0x8f9aa3;
const chassis = 0x4a4a4a;
const dark = 0x3c3a38;
const lamp = 0xf6e2a8;
const policeWhite = 0xf4f6f8;
const bedRail = 0xdfe3e8;
const policeBlue = 0x1f4e9a;
const policeRed = 0xd9443a;
const emblemRed = 0xc8272d;

/** A garbage truck on 440 × 220, facing right: a body of the colour and a white cab. */
export function paintGarbageTruck(p: RoughPainter, colour: number): void {
  p.shadow(220, 212, 200, 8);
  p.rect(24, 40, 250, 140, { fill: colour, gap: 8 });
  for (const x of [74, 124, 174, 224]) p.line([[x, 42], [x, 148]], { stroke: shadeColor(colour, 0.25), w: 4 });
  p.rect(24, 150, 250, 16, { fill: stripeYellow, shade: false, w: 2 });
  p.rect(10, 60, 18, 110, { fill: loaderGrey, w: 2.5 });
  p.path('M280 180 L280 70 Q284 56 300 56 L360 56 Q382 58 396 100 L414 120 L414 180 Z', { fill: cabWhite });
  p.poly([[298, 68], [358, 68], [380, 104], [298, 104]], { fill: c.glass, shade: false, alpha: 0.7, w: 2.5 });
  p.ellipse(406, 140, 6, 9, { fill: lamp, shade: false, w: 2 });
  p.rect(88, 96, 120, 30, { fill: 0xffffff, shade: false, w: 2 });
}

/** A flatbed truck on 480 × 220, facing right, with a cab of the colour. */
export function paintFlatbedTruck(p: RoughPainter, colour: number): void {
  p.shadow(240, 212, 220, 8);
  p.rect(14, 150, 330, 26, { fill: chassis, shade: false });
  p.rect(14, 120, 330, 32, { fill: shadeColor(colour, 0.1) });
  p.rect(14, 92, 12, 60, { fill: shadeColor(colour, 0.1), w: 2.5 });
  for (let k = 1; k <= 5; k++) p.line([[14 + 55 * k, 122], [14 + 55 * k, 150]], { w: 2 });
  p.path('M346 176 L346 64 Q350 48 368 48 L420 48 Q444 50 456 96 L472 116 L472 176 Z', { fill: colour });
  p.poly([[362, 60], [418, 60], [440, 100], [362, 100]], { fill: c.glass, shade: false, alpha: 0.7, w: 2.5 });
  p.rect(462, 122, 8, 34, { fill: 0xffffff, shade: false, w: 1.6 });
  p.ellipse(464, 112, 6, 6, { fill: lamp, shade: false, w: 2 });
  p.rect(440, 170, 38, 10, { fill: dark, shade: false, w: 2 });
}

/** The white police pickup on 480 × 220, with its blue and red stripes and the light bar. */
export function paintPolicePickup(p: RoughPainter): void {
  p.shadow(240, 212, 220, 8);
  p.path('M24 170 L24 100 L286 100 L286 60 Q290 46 306 46 L382 46 Q406 48 420 92 L470 104 Q478 110 476 124 L476 170 Z', { fill: policeWhite });
  p.rect(24, 90, 262, 12, { fill: bedRail, w: 2.5 });
  p.poly([[300, 56], [344, 56], [344, 94], [300, 94]], { fill: c.glass, shade: false, alpha: 0.7, w: 2.5 });
  p.poly([[352, 56], [384, 56], [408, 94], [352, 94]], { fill: c.glass, shade: false, alpha: 0.7, w: 2.5 });
  p.rect(24, 128, 452, 14, { fill: policeBlue, shade: false, stroke: null });
  p.rect(24, 142, 452, 5, { fill: policeRed, shade: false, stroke: null });
  p.line([[348, 50], [348, 168]], { w: 2.4 });
  p.circle(360, 118, 10, { fill: emblemRed, shade: false, w: 2 });
  p.ellipse(468, 114, 6, 7, { fill: lamp, shade: false, w: 2 });
  p.rect(446, 164, 34, 10, { fill: dark, shade: false, w: 2 });
  p.rect(290, 34, 60, 12, { fill: dark, shade: false, w: 2 });
}

/** A three-wheeled delivery motorbike on 320 × 170 with a load bed of the colour and three boxes of fruit. */
export function paintCargoTrike(p: RoughPainter, colour: number): void {
  p.shadow(160, 164, 140, 6);
  p.rect(20, 70, 170, 56, { fill: colour });
  [30, 84, 138].forEach((x, i) => {
    p.rect(x, 38, 44, 34, { fill: c.wood });
    p.circle(x + 14, 36, 8, { fill: i === 1 ? 0x8fbf6a : 0xf2b635, w: 1.6 });
    p.circle(x + 30, 36, 8, { fill: 0xe0732c, w: 1.6 });
  });
  p.line([[190, 112], [262, 112], [284, 56]], { stroke: dark, w: 5 });
  p.path('M188 126 Q232 70 282 102 L292 126 Z', { fill: shadeColor(colour, 0.1) });
  p.round(216, 66, 46, 16, 7, { fill: 0x4a4440, shade: false });
  p.line([[280, 100], [288, 50], [304, 46]], { stroke: 0xd8dfe6, w: 4 });
  p.circle(296, 66, 7, { fill: lamp, shade: false, w: 2 });
}
