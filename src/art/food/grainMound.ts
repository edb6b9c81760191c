import { shadeColor } from '../palette';
import type { RoughPainter } from '../RoughPainter';

const GRAINS = 16;
/** The golden angle, which spreads the grains evenly over the mound. */
const GOLDEN = 2.39996;

/** A mound of rice (or any grain) of half-width rx and height h centred at (cx, cy), with 16 grains on it. */
export function grainMound(p: RoughPainter, cx: number, cy: number, rx: number, h: number, colour: number): void {
  p.path(`M${cx - rx} ${cy + 0.3 * h} Q${cx - 0.8 * rx} ${cy - h} ${cx} ${cy - h} Q${cx + 0.8 * rx} ${cy - h} ${cx + rx} ${cy + 0.3 * h} Z`, {
    fill: colour,
    w: 2.5,
  });
  const grain = shadeColor(colour, 0.18);
  for (let k = 0; k < GRAINS; k++) {
    const angle = (GOLDEN * k) % (2 * Math.PI);
    const r = Math.sqrt((k + 0.5) / GRAINS);
    const x = cx + 0.75 * rx * r * Math.cos(angle);
    const y = cy - 0.35 * h + 0.45 * h * r * Math.sin(angle);
    p.ellipse(x, y, 3, 1.8, { fill: grain, shade: false, stroke: null, alpha: 0.7 });
  }
}
