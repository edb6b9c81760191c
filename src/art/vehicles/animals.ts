import { inkColor, shadeColor } from '../palette';
import type { RoughPainter } from '../RoughPainter';

const eyeDark = 0x2b211b;
const collar = 0xd9544d;
const black = 0x3c3a38;
const chest = 0xfbf8f2;
const pinkEar = 0xe8b4b0;
const catEye = 0x7cb342;
const pinkNose = 0xe8948c;
const tabbyColour = 0xf0a35a;
const orange = 0xe08a3c;
const siamesePoint = 0x6b5136;

interface Coat {
  C: number;
  dark: number;
  light: number;
}

function dog(p: RoughPainter, { C, dark, light }: Coat, breed: string): void {
  p.path('M30 46 Q28 34 44 32 Q70 30 92 32 Q104 34 106 48 Q106 60 96 62 Q86 64 78 58 Q62 56 50 60 Q34 64 30 56 Z', { fill: C, gap: 6, shadeAlpha: 0.3 });
  p.path('M46 58 Q62 52 80 56', { stroke: dark, w: 2 });
  if (breed === 'phuquoc') p.path('M42 33 Q68 27 94 33', { stroke: dark, w: 3 });
  if (breed === 'dom') for (const [x, y, r] of [[50, 42, 6], [70, 48, 7], [88, 40, 5], [60, 36, 4]]) p.ellipse(x, y, r, r * 0.8, { fill: black, shade: false, stroke: null, alpha: 0.85 });
  if (breed === 'poodle') for (let k = 0; k < 9; k++) p.circle(34 + 8 * k, 32 + (k % 2) * 2, 7, { fill: C, shade: false, w: 2 });
  p.poly([[90, 36], [104, 22], [116, 36], [104, 50]], { fill: C, gap: 6, shadeAlpha: 0.3 });
  if (breed === 'corgi') p.ellipse(100, 48, 8, 10, { fill: chest, shade: false, w: 1.6 });
  p.path('M104 22 Q106 6 124 6 Q140 8 144 18 Q146 28 134 30 Q118 34 108 30 Z', { fill: C, gap: 6, shadeAlpha: 0.3 });
  if (breed === 'poodle') p.circle(118, 4, 8, { fill: C, shade: false, w: 2 });
  p.ellipse(136, 24, 10, 7, { fill: light, shade: false, w: 2 });
  p.line([[130, 30], [140, 29]], { w: 1.6 });
  p.ellipse(141, 21, 3.5, 3, { fill: eyeDark, shade: false, stroke: null });
  p.circle(119, 16, 2.8, { fill: eyeDark, shade: false, stroke: null });
  p.circle(120, 15, 0.9, { fill: 0xffffff, shade: false, stroke: null });
  p.path('M110 10 Q100 14 102 30 Q110 24 116 12 Z', { fill: dark, shade: false, w: 2 });
  p.path('M96 36 Q104 46 114 38', { stroke: collar, w: 3.5 });
  for (const [x, y] of [[48, 36], [58, 34], [76, 33], [86, 35]]) p.line([[x, y], [x + 3, y - 4]], { stroke: dark, w: 1.6 });
}

function cat(p: RoughPainter, { C, dark }: Coat, breed: string): void {
  p.path('M32 50 Q30 38 46 36 Q70 34 90 36 Q100 38 102 50 Q102 60 94 62 L40 62 Q32 62 32 50 Z', { fill: C, gap: 6 });
  if (breed === 'muop' || C === tabbyColour) {
    for (const x of [50, 62, 74, 86]) p.path(`M${x} 37 Q${x + 4} 47 ${x} 57`, { stroke: dark, w: 2.5 });
  }
  if (breed === 'tamthe') {
    p.ellipse(56, 46, 12, 8, { fill: orange, shade: false, stroke: null });
    p.ellipse(82, 42, 9, 6, { fill: black, shade: false, stroke: null });
  }
  p.poly([[92, 40], [104, 28], [114, 40], [104, 52]], { fill: C, gap: 6 });
  const earInner = breed === 'xiem' ? siamesePoint : pinkEar;
  p.poly([[104, 24], [106, 6], [116, 18]], { fill: C, w: 2 });
  p.poly([[118, 17], [126, 4], [130, 22]], { fill: C, w: 2 });
  p.circle(116, 30, 15, { fill: C, gap: 6 });
  p.poly([[107, 20], [108, 11], [113, 18]], { fill: earInner, shade: false, stroke: null });
  p.poly([[121, 17], [126, 9], [127, 20]], { fill: earInner, shade: false, stroke: null });
  if (breed === 'tamthe') p.ellipse(110, 24, 6, 5, { fill: orange, shade: false, stroke: null });
  if (breed === 'xiem') p.ellipse(124, 34, 8, 6, { fill: siamesePoint, shade: false, stroke: null, alpha: 0.8 });
  p.circle(122, 28, 3.2, { fill: catEye, shade: false, stroke: null });
  p.line([[122, 25.5], [122, 30.5]], { stroke: eyeDark, w: 1.2 });
  p.circle(129, 33, 2, { fill: pinkNose, shade: false, stroke: null });
  for (const [x, y] of [[144, 31], [145, 36], [143, 41]]) p.line([[129, 36], [x, y]], { stroke: inkColor, w: 1 });
}

function rat(p: RoughPainter, { C }: Coat): void {
  p.path('M44 62 Q40 44 62 40 Q84 38 94 52 Q98 62 88 64 L54 66 Q44 66 44 62 Z', { fill: C, gap: 5, shadeAlpha: 0.35 });
  p.poly([[88, 48], [110, 58], [90, 64]], { fill: C, w: 2 });
  p.circle(90, 44, 7, { fill: C, w: 2 });
  p.circle(90, 44, 3.5, { fill: pinkEar, shade: false, stroke: null });
  p.circle(98, 54, 1.8, { fill: eyeDark, shade: false, stroke: null });
  p.circle(109, 58, 2, { fill: pinkNose, shade: false, stroke: null });
  p.line([[106, 59], [118, 55]], { stroke: inkColor, w: 1 });
  p.line([[106, 60], [118, 63]], { stroke: inkColor, w: 1 });
}

/** A side view of a dog, a cat or (any other species) a rat on 150 × 100, facing right, with its breed marks. */
export function paintAnimal(p: RoughPainter, species: string, colour: number, breed: string): void {
  const coat = { C: colour, dark: shadeColor(colour, 0.28), light: shadeColor(colour, -0.25) };
  if (species === 'dog') dog(p, coat, breed);
  else if (species === 'cat') cat(p, coat, breed);
  else rat(p, coat);
}
