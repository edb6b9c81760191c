import type { RoughPainter } from '../RoughPainter';

/** A curved street-lamp arm leaving a pole at (x, y), with its head and light. */
export function lampArm(p: RoughPainter, x: number, y: number): void {
  p.path(`M${x} ${y} Q${x + 50} ${y - 40} ${x + 96} ${y - 26}`, { stroke: 0x6f7880, w: 5 });
  p.path(`M${x + 80} ${y - 30} Q${x + 100} ${y - 40} ${x + 120} ${y - 24} L${x + 112} ${y - 16} L${x + 86} ${y - 18} Z`, {
    fill: 0x5d6b78,
    shade: false,
    w: 2,
  });
  p.ellipse(x + 100, y - 16, 12, 4, { fill: 0xfff2b0, w: 1.2 });
}
