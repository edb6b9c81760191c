import { inkColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';

const hub = 0xcfd6dc;
const hubSpoke = 0x6b7680;
const bicycleSpoke = 0x8f9aa3;

/** A wheel of radius R centred on a (2R + 10) square: a tyre with hub and three spokes, or a thin spoked bicycle wheel. */
export function paintWheel(p: RoughPainter, R: number, spoked: boolean): void {
  const m = R + 5;
  if (spoked) {
    p.circle(m, m, R, { stroke: c.tire, w: 5, rough: 0.6 });
    for (let i = 0; i < 6; i++) {
      const a = (i * Math.PI) / 6;
      const dx = Math.cos(a) * R;
      const dy = Math.sin(a) * R;
      p.line([[m - dx, m - dy], [m + dx, m + dy]], { stroke: bicycleSpoke, w: 1.3 });
    }
  } else {
    p.circle(m, m, R, { fill: c.tire, shade: false, w: 3 });
    p.circle(m, m, 0.45 * R, { fill: hub, shade: false, w: 2 });
    for (let i = 0; i < 3; i++) {
      const a = (i * 2 * Math.PI) / 3;
      p.line([[m, m], [m + Math.cos(a) * 0.45 * R, m + Math.sin(a) * 0.45 * R]], { stroke: hubSpoke, w: 2 });
    }
  }
  p.circle(m, m, 3, { fill: inkColor, shade: false, stroke: null });
}
