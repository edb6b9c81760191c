// The raid's two props, baked flat with 2-px outlines: the officer's camera
// and the folding table that raids seize and that movers, the hero and the
// staff carry as a `table`. The raid truck loads the same table.

import type { Texture } from 'pixi.js';
import type { ArtBaker } from '../../art';

const flat = (fill: number) => ({ fill, shade: false as const, w: 2 });

export function raidCamera(art: ArtBaker): Texture {
  return art.bake('raid-camera', 60, 44, (p) => {
    p.rect(4, 10, 52, 30, flat(0x3c3a38));
    p.rect(18, 4, 18, 8, flat(0x3c3a38));
    p.circle(30, 25, 10, flat(0x8fb4d0));
  });
}

export function raidTable(art: ArtBaker): Texture {
  return art.bake('raid-table', 90, 80, (p) => {
    const blue = { stroke: 0x3f7fb5, w: 4 };
    p.line([[20, 18], [16, 60]], blue);
    p.line([[70, 18], [74, 60]], blue);
    p.rect(10, 8, 70, 10, flat(0x3f7fb5));
    const red = { stroke: 0xd9443a, w: 4 };
    p.line([[32, 46], [28, 74]], red);
    p.line([[58, 46], [62, 74]], red);
    p.rect(26, 34, 38, 12, flat(0xd9443a));
  });
}
