import { fnv1a } from '../../shared';
import { streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';

const angryFace = 0xf4b49a;

/** The face disc, centred at (75, 82) of the head frame, with any hair that falls behind it. */
export function drawHeadBase(p: RoughPainter, style: string, colour: number, mood: string): void {
  p.reseed(fnv1a(`head-${style}-${colour}`));
  if (style === 'hairLong' || style === 'sunhat') p.poly([[35, 62], [115, 62], [119, 116], [31, 116]], { fill: c.hair });
  if (style === 'ponytail') p.path('M45 52 Q13 62 19 104 Q29 82 41 70 Z', { fill: c.hair });
  p.circle(75, 82, 36, { fill: mood === 'angry' ? angryFace : c.skin, gap: 8, shadeAlpha: 0.2, w: 3 });
}
