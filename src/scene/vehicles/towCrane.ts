// The tow truck's crane over its bed, in the truck's frame (facing right,
// the boom reaching back over the bed).

import { Graphics } from 'pixi.js';
import { inkColor } from '../../art';

export const TOW_MODEL = 'tow';

const BOOM_FOOT = { x: -40, y: -118 };
const BOOM_TIP = { x: -215, y: -262 };
const HOOK_Y = -170;
const STEEL = 0x3c3a38;
const YELLOW = 0xf2b635;
const BOX_ORANGE = 0xf08a2e;

export function towCrane(): Graphics {
  const g = new Graphics();
  g.moveTo(BOOM_FOOT.x, BOOM_FOOT.y).lineTo(BOOM_TIP.x, BOOM_TIP.y).stroke({ width: 16, color: STEEL, cap: 'round' });
  g.moveTo(BOOM_FOOT.x, BOOM_FOOT.y).lineTo(BOOM_TIP.x, BOOM_TIP.y).stroke({ width: 10, color: YELLOW, cap: 'round' });
  g.circle(BOOM_FOOT.x, BOOM_FOOT.y, 12).fill(STEEL);
  g.moveTo(BOOM_TIP.x, BOOM_TIP.y).lineTo(BOOM_TIP.x, HOOK_Y).stroke({ width: 3, color: STEEL });
  g.moveTo(BOOM_TIP.x - 9, HOOK_Y)
    .lineTo(BOOM_TIP.x, HOOK_Y + 15)
    .lineTo(BOOM_TIP.x + 9, HOOK_Y)
    .stroke({ width: 4, color: STEEL, join: 'round' });
  g.roundRect(-70, -140, 60, 26, 6).fill(BOX_ORANGE).stroke({ width: 3, color: inkColor });
  return g;
}
