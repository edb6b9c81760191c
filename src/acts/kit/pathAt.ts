import type { ActPoint } from '../types';
import { smooth } from './shaping';

/** A stop of a hand's way through an act: at progress k, the point (x, y). */
export type Stop = readonly [k: number, x: number, y: number];

/**
 * Where a hand is at progress k along its stops: at the first stop before
 * it, at the last after it, and eased from stop to stop in between.
 */
export function pathAt(k: number, stops: readonly Stop[]): ActPoint {
  const first = stops[0];
  if (k <= first[0]) return { x: first[1], y: first[2] };
  for (let i = 1; i < stops.length; i++) {
    const [k1, x1, y1] = stops[i];
    if (k > k1) continue;
    const [k0, x0, y0] = stops[i - 1];
    const u = smooth(k1 > k0 ? (k - k0) / (k1 - k0) : 1);
    return { x: x0 + (x1 - x0) * u, y: y0 + (y1 - y0) * u };
  }
  const last = stops[stops.length - 1];
  return { x: last[1], y: last[2] };
}
