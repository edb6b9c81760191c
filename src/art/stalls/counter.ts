import { shadeColor } from '../palette';
import type { RoughPainter } from '../RoughPainter';
import { steelPot } from './cart';
import { counterTop, type StallLook } from './stallLook';

const jewelFrame = 0x8a2a22;
const jewelGlass = 0xdff0f8;
const velvet = 0xb8322a;
const gold = 0xe0a82e;

/** A stall's serving counter of width W, centred at c with its foot at b, a steel pot at its right end. */
export function drawCounter(p: RoughPainter, stall: StallLook, c: number, b: number, W: number): void {
  const x0 = c - W / 2;
  p.shadow(c, b - 6, W / 2 + 20, 10);
  p.rect(x0, b - 128, W, 120, { fill: stall.body, gap: 8 });
  p.rect(x0 + 20, b - 108, W - 40, 60, { fill: shadeColor(stall.body, -0.3) });
  p.rect(x0 - 12, b - 138, W + 24, 22, { fill: counterTop, w: 4 });
  steelPot(p, x0 + W - 110, b - 196);
}

/** A neighbour shop's counter front on 222 × 74: a coloured panel, or a glass jewellery counter. */
export function paintCounterFront(p: RoughPainter, colour: number, glass: boolean): void {
  if (!glass) {
    p.rect(6, 8, 210, 58, { fill: colour, gap: 6 });
    p.rect(0, 0, 222, 12, { fill: counterTop });
    return;
  }
  p.rect(6, 8, 210, 60, { fill: jewelFrame });
  p.rect(12, 14, 198, 42, { fill: jewelGlass, alpha: 0.95, w: 2 });
  p.rect(12, 44, 198, 12, { fill: velvet, alpha: 0.9, stroke: null });
  for (let k = 0; k < 7; k++) {
    const x = 24 + 28 * k;
    if (k % 2 === 1) p.circle(x, 38, 5, { stroke: gold, w: 2 });
    else p.path(`M${x - 9} 26 Q${x} 46 ${x + 9} 26`, { stroke: gold, w: 2 });
  }
  p.line([[20, 40], [34, 18]], { stroke: 0xffffff, w: 3 });
  p.line([[150, 40], [164, 18]], { stroke: 0xffffff, w: 3 });
  p.rect(0, 0, 222, 10, { fill: counterTop });
}
