import { fnv1a } from '../../shared';
import { paperColor, shadeColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';
import { starPoints } from '../starPoints';
import { hairColour } from './headStyles';

const capPath = 'M37 80 Q35 40 75 40 Q115 40 113 80 Q85 56 37 80 Z';
const neatHair = 0x2e2118;
const greyTuft = 0xd6d2cc;
const straw = 0xf1dca2;
const uniformRed = 0xc8272d;
const gold = 0xf2c43d;
const pithGreen = 0x5b7a4a;
const pithBrim = 0x4b6a3a;
const ribs = 0xc9a86a;
const strap = 0x9a6a1f;

function kepi(p: RoughPainter, traffic: boolean): void {
  p.path('M31 60 Q35 24 75 22 Q117 24 121 60 Z', { fill: traffic ? 0xe3c35a : 0x7d9b52, gap: 6 });
  p.rect(37, 56, 76, 12, { fill: uniformRed, w: 2.5 });
  p.path('M37 68 L113 68 Q100 82 75 82 Q50 82 37 68 Z', { fill: traffic ? 0x6b4a2a : 0x8a6a4a, shade: false, w: 2.5 });
  p.circle(77, 44, 10, { fill: uniformRed, shade: false, w: 2 });
  p.poly(starPoints(77, 44, 7), { fill: gold, shade: false, stroke: null });
  p.line([[39, 57], [111, 57]], { stroke: gold, w: 2 });
}

/** The hair or headwear in front of the face, in the head frame's coordinates. */
export function drawHeadHair(p: RoughPainter, style: string, colour: number): void {
  const shown = hairColour(style, colour);
  p.reseed(fnv1a(`hair-${style}-${shown}`));
  switch (style) {
    case 'hair':
    case 'hairLong':
      return p.path(capPath, { fill: c.hair });
    case 'hairNeat':
      p.path('M37 78 Q33 38 73 38 Q115 38 113 76 Q95 52 67 52 Q49 60 37 78 Z', { fill: neatHair });
      p.line([[67, 52], [62, 40]], { stroke: 0x5a4838, w: 2 });
      p.path('M84 44 Q96 44 104 52', { stroke: 0x6a5848, w: 2.4 });
      return;
    case 'bun':
      p.path(capPath, { fill: c.hair });
      p.circle(57, 36, 15, { fill: c.hair });
      return;
    case 'ponytail':
      p.path(capPath, { fill: c.hair });
      p.circle(43, 54, 5, { fill: shown, shade: false, w: 2 });
      return;
    case 'bald':
      p.ellipse(42, 72, 7, 11, { fill: greyTuft, shade: false, w: 2 });
      p.ellipse(108, 72, 7, 11, { fill: greyTuft, shade: false, w: 2 });
      p.ellipse(66, 55, 10, 5, { fill: 0xffffff, shade: false, stroke: null, alpha: 0.7 });
      return;
    case 'curly':
      for (let k = 0; k < 8; k++) {
        const a = Math.PI * (1.05 + (0.9 * k) / 7);
        p.circle(75 + 32 * Math.cos(a), 74 + 34 * Math.sin(a), 12, { fill: c.hair, w: 2.4 });
      }
      return;
    case 'bucket':
      p.path('M39 66 Q41 32 75 32 Q109 32 111 66 Z', { fill: shown, gap: 6 });
      p.path('M27 72 Q75 56 123 72 L117 80 Q75 66 33 80 Z', { fill: shadeColor(shown, -0.12), w: 2.5 });
      return;
    case 'sunhat':
      p.ellipse(75, 62, 70, 13, { fill: straw });
      p.path('M47 58 Q49 28 75 28 Q101 28 103 58 Z', { fill: straw });
      p.rect(45, 52, 60, 8, { fill: shown, shade: false, w: 2 });
      return;
    case 'cap':
      p.path('M38 74 Q39 38 75 38 Q111 38 112 74 Z', { fill: shown, gap: 6 });
      p.poly([[95, 70], [137, 74], [135, 82], [97, 80]], { fill: shadeColor(shown, 0.2), w: 2.5 });
      return;
    case 'helmet':
      p.path('M33 84 Q31 34 75 34 Q119 34 117 84 Z', { fill: shown, gap: 6, w: 3 });
      p.path('M35 78 Q75 64 115 78', { w: 2.4 });
      p.path('M72 36 Q80 50 78 70', { stroke: paperColor, w: 5 });
      p.path('M38 84 Q46 110 66 116', { w: 2 });
      return;
    case 'kepi':
    case 'kepiCsgt':
      return kepi(p, style === 'kepiCsgt');
    case 'coi':
      p.path('M27 72 Q31 26 75 26 Q119 26 123 72 Z', { fill: pithGreen, gap: 6 });
      p.ellipse(75, 72, 52, 8, { fill: pithBrim, w: 2.5 });
      p.circle(75, 46, 7, { fill: uniformRed, shade: false, w: 2 });
      return;
    case 'nonla':
      p.path('M37 78 Q35 48 75 48 Q115 48 113 78 Z', { fill: c.hair });
      p.poly([[3, 66], [147, 66], [75, 6]], { fill: c.nonla, shadeAlpha: 0.35, w: 3 });
      p.line([[75, 10], [42, 64]], { stroke: ribs, w: 2 });
      p.line([[75, 10], [108, 64]], { stroke: ribs, w: 2 });
      p.line([[32, 66], [75, 122], [118, 66]], { stroke: strap, w: 2 }, true);
      return;
  }
}
