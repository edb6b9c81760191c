import { paperColor } from '../palette';
import type { Point, RoughPainter } from '../RoughPainter';

/**
 * An awning of the colour with five paper-white stripes and its outline
 * drawn again over them. The stripes are cut to the awning's outline, so
 * the outer ones do not stick out past its slanted ends.
 */
export function stripedAwning(p: RoughPainter, outline: Point[], colour: number, stripes: Point[][], w: number): void {
  p.poly(outline, { fill: colour, w });
  const { ctx } = p;
  ctx.save();
  ctx.beginPath();
  outline.forEach(([x, y], i) => (i === 0 ? ctx.moveTo(x, y) : ctx.lineTo(x, y)));
  ctx.closePath();
  ctx.clip();
  for (const stripe of stripes) p.poly(stripe, { fill: paperColor, shade: false, stroke: null });
  ctx.restore();
  p.poly(outline, { w });
}
