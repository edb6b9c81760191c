import type { RoughPainter } from '../RoughPainter';

const SKYLINE_W = 1024;
const SKYLINE_H = 700;
const PARK_MILLER_M = 2147483647;
const tones = [0xd4dbe2, 0xc9d3dc, 0xdcd6cf, 0xcfd9d3];

/** A row of far city blocks, seeded by n; the last one is cut at the right edge. */
export function skyline(p: RoughPainter, n: number): void {
  let s = 7 * n + 3;
  let x = 0;
  while (x < SKYLINE_W) {
    s = (s * 16807) % PARK_MILLER_M;
    const bw = 110 + (s % 140);
    const bh = 260 + ((s >> 3) % 420);
    p.rect(x, SKYLINE_H - bh, Math.min(bw, SKYLINE_W - x), bh, {
      fill: tones[s % 4],
      shade: false,
      stroke: 0xb3bcc4,
      w: 1.5,
    });
    for (let wy = SKYLINE_H - bh + 20; wy < 690; wy += 34) {
      for (let wx = x + 12; wx < x + bw - 16; wx += 26) p.rect(wx, wy, 12, 16, { fill: 0xe8eef3, shade: false, stroke: null, alpha: 0.8 });
    }
    x += bw + 18;
  }
}
