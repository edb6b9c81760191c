import { shadeColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';

const skinLine = shadeColor(c.skin, 0.12);
const sandal = 0x6b5136;

/** A stretch of bare skin: a darker outline under a lighter stroke. */
function skin(p: RoughPainter, x: number, from: number, to: number, outer: number, inner: number): void {
  p.line([[x, from], [x, to]], { stroke: skinLine, w: outer });
  p.line([[x, from], [x, to]], { stroke: c.skin, w: inner });
}

/** A thigh on 24 × 42 in the trousers colour; shorts leave the knee bare. */
export function paintThigh(p: RoughPainter, colour: number, shorts: boolean): void {
  if (!shorts) {
    p.round(4, 2, 16, 38, 7, { fill: colour });
    return;
  }
  skin(p, 12, 20, 38, 12, 8);
  p.round(3, 2, 18, 22, 7, { fill: colour });
}

/** A shin on 34 × 42 with its brown sandal; bare under short trousers. */
export function paintShin(p: RoughPainter, colour: number, bare: boolean): void {
  if (bare) {
    skin(p, 12, 1, 32, 9, 6);
  } else {
    p.round(5, 1, 14, 18, 6, { fill: colour });
    skin(p, 12, 18, 32, 6, 3.5);
  }
  p.path('M4 36 Q6 30 14 31 L28 33 Q32 36 28 39 L8 40 Q3 40 4 36 Z', { fill: sandal, w: 2 });
}

/** An arm on 22 × 58 with its hand; a long sleeve covers it to the wrist. */
export function paintArm(p: RoughPainter, colour: number, long: boolean): void {
  if (long) {
    p.round(4, 2, 14, 42, 6, { fill: colour });
  } else {
    p.round(4, 2, 14, 26, 6, { fill: colour });
    skin(p, 11, 26, 44, 7, 4);
  }
  p.circle(11, 48, 7, { fill: c.skin, shade: false, stroke: shadeColor(c.skin, 0.1), w: 2 });
}
