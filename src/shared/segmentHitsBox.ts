import { hypot } from './hypot';
export interface Box {
  x0: number;
  x1: number;
  y0: number;
  y1: number;
}

/**
 * Whether the segment from (x0, y0) to (x1, y1) passes through the inside of the box.
 * Points every 10 px or less are tested, the start excluded, so a walker standing
 * inside a box may still leave it.
 */
export function segmentHitsBox(x0: number, y0: number, x1: number, y1: number, box: Box): boolean {
  const n = Math.max(1, Math.ceil(hypot(x1 - x0, y1 - y0) / 10));
  for (let i = 1; i <= n; i++) {
    const t = i / n;
    const x = x0 + (x1 - x0) * t;
    const y = y0 + (y1 - y0) * t;
    if (box.x0 < x && x < box.x1 && box.y0 < y && y < box.y1) return true;
  }
  return false;
}
