import { Graphics } from 'pixi.js';
import type { StreetLayout } from '../../art';

const SIDEWALK = 0xe8d3b0;
const CURB = 0xb9ad98;
const ROAD = 0x6f6a66;
const DASH = 0xf4f1ea;
const CURB_UP = 6;
const CURB_HIGH = 14;
const ROAD_BELOW_CURB = 8;
const DASH_LONG = 90;
const DASH_HIGH = 8;
const DASH_EVERY = 180;
/** The ground runs this far past both ends of the street. */
const OVERHANG = 1000;

/** Sidewalk, curb, road and lane dashes under the whole street. */
export function paintGround(layout: StreetLayout, streetWidth: number): Graphics {
  const g = new Graphics();
  const x0 = -OVERHANG;
  const w = streetWidth + 2 * OVERHANG;
  g.rect(x0, layout.sidewalkTop, w, layout.curbY - layout.sidewalkTop).fill(SIDEWALK);
  g.rect(x0, layout.curbY - CURB_UP, w, CURB_HIGH).fill(CURB);
  g.rect(x0, layout.curbY + ROAD_BELOW_CURB, w, layout.height - layout.curbY - ROAD_BELOW_CURB).fill(ROAD);
  for (let x = x0; x < x0 + w; x += DASH_EVERY) g.rect(x, layout.laneSplit - DASH_HIGH / 2, DASH_LONG, DASH_HIGH);
  g.fill(DASH);
  return g;
}
