import type { ArtBaker } from '../ArtBaker';
import { MISSING } from '../missingTexture';
import { scenePropPainters, scenePropSizes, type SceneProp } from './sceneProps';

/** The football, the rubbish bag and the small props of the shop scenes. */
export const propFamilies = {
  football(this: ArtBaker) {
    return this.bake(
      'football',
      40,
      40,
      (p) => {
        p.circle(20, 20, 16, { fill: 0xffffff, shade: false, w: 2 });
        p.poly([[20, 13], [27, 18], [24, 26], [16, 26], [13, 18]], { fill: 0x3c3a38, shade: false, stroke: null });
      },
      2,
    );
  },

  /** A tied black rubbish bag. */
  trashBag(this: ArtBaker) {
    return this.bake('trash-bag', 60, 70, (p) => {
      p.path('M10 66 Q2 30 26 18 L22 8 L38 8 L34 18 Q58 30 50 66 Z', { fill: 0x2e2c2a, shade: 0x55514c });
    });
  },

  /** A small prop of the shop scenes; a name with no prop answers `MISSING`. */
  sceneProp(this: ArtBaker, name: SceneProp) {
    if (!Object.hasOwn(scenePropSizes, name)) return MISSING;
    const [w, h] = scenePropSizes[name];
    return this.bake(`sprop-${name}`, w, h, scenePropPainters[name], 2);
  },
};
