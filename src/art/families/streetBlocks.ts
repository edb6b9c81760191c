import { ParkMiller } from '../../shared';
import type { ArtBaker } from '../ArtBaker';
import { shadeColor, streetPalette as c } from '../palette';

const far = 0xc9cfd6;

/** The big pictures of the street behind everything. */
export const streetBlockFamilies = {
  /** A seeded row of far city blocks, 1024 × 700. */
  skyline(this: ArtBaker, n: number) {
    return this.bake(
      `skyline-${n}`,
      1024,
      700,
      (p) => {
        const rand = new ParkMiller(n + 3);
        let x = 0;
        while (x < 1024) {
          const w = 80 + Math.floor(rand.next() * 120);
          const h = 200 + Math.floor(rand.next() * 420);
          const tone = shadeColor(far, rand.next() * 0.2 - 0.1);
          p.rect(x, 700 - h, w, h, { fill: tone, shade: false, stroke: shadeColor(tone, 0.25), w: 2, alpha: 0.9 });
          for (let y = 700 - h + 24; y < 680; y += 40) p.flat(x + 12, y, w - 24, 8, c.sky, 0.5);
          x += w + Math.floor(rand.next() * 20);
        }
      },
      1,
    );
  },
};
