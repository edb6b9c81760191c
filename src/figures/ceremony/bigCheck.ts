import type { Texture } from 'pixi.js';
import { paperColor, type ArtBaker } from '../../art';

const RED = 0xd9443a;
const FIELD = 0xf6e7a8;
const GOLD = 0xf2c43d;

/** The oversized prize cheque of the ceremony, flat (no hatching). */
export function bigCheck(art: ArtBaker): Texture {
  return art.bake('big-check', 200, 110, (p) => {
    p.rect(4, 4, 192, 102, { fill: paperColor, shade: false, w: 3 });
    p.rect(4, 4, 192, 24, { fill: RED, shade: false, w: 3 });
    p.rect(20, 44, 160, 26, { fill: FIELD, shade: false, w: 2 });
    p.line([[96, 92], [150, 92]], { w: 2 });
    p.circle(44, 88, 12, { fill: GOLD, shade: false, w: 2 });
  });
}
