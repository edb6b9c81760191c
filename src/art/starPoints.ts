import type { Point } from './RoughPainter';

/** The ten corners of a five-pointed star of outer radius r, one point straight up. */
export function starPoints(cx: number, cy: number, r: number, inner = 0.4): Point[] {
  const points: Point[] = [];
  for (let i = 0; i < 10; i++) {
    const a = -Math.PI / 2 + (i * Math.PI) / 5;
    const d = i % 2 === 0 ? r : r * inner;
    points.push([cx + d * Math.cos(a), cy + d * Math.sin(a)]);
  }
  return points;
}
