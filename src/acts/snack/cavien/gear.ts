// The fish-ball stall's counter gear, stamped into the effect canvas each
// frame: the pan of hot oil, the tray of raw balls, skewers, the long
// cooking chopsticks and the sauce bottle.

import { strokeLine } from '../../kit';
import type { ActFrame, ActPoint } from '../../types';
import { aheadX, snackCounterTop, stampProp } from '../snackKit';
import { snackProps } from '../snackProps';
import { oilBubbles } from '../snackStrokes';

export const SAUCE = 0xd23b22;
const PAN_SCALE = 0.55;
const TRAY_SCALE = 0.5;
const SKEWER_SCALE = 0.8;
const BOTTLE_SCALE = 0.72;
const NOZZLE = 0.72 * 27;

/** The oil pan with fried skewers lying in it, bubbling at the heat; answers the oil's middle. */
export function fryingPan(c: ActFrame, heat = 0.45, skewers = 2): ActPoint {
  const top = snackCounterTop(c);
  const x = aheadX(c, 48);
  stampProp(c.fx, snackProps.oilPan(c.art), x, top, PAN_SCALE, { flip: c.dir });
  const oil = { x, y: top - 17 };
  for (let i = 0; i < skewers; i++) {
    const sx = x + (i - (skewers - 1) / 2) * 12;
    stampProp(c.fx, snackProps.skewer(c.art, 'fried'), sx, oil.y + 3, 0.6, { rot: 1.25, flip: c.dir, ay: 0.5 });
  }
  oilBubbles(c.fx, oil.x, oil.y, 26, 3, c.t, heat);
  return oil;
}

/** The tray of raw balls; answers its top. */
export function rawTrayAt(c: ActFrame): ActPoint {
  const top = snackCounterTop(c);
  const x = aheadX(c, 2);
  stampProp(c.fx, snackProps.rawTray(c.art), x, top, TRAY_SCALE, { flip: c.dir });
  return { x, y: top - 9 };
}

/** A skewer in the hand at (x, y): by default held by its end, the balls hanging below. */
export function holdSkewer(c: ActFrame, x: number, y: number, state: 'raw' | 'fried' | 'sauce', tilt = 0.25, upsideDown = true): void {
  stampProp(c.fx, snackProps.skewer(c.art, state), x, y, SKEWER_SCALE, { ay: 0.95, rot: c.dir * tilt + (upsideDown ? Math.PI : 0), flip: c.dir });
}

/** The two long cooking chopsticks from the hand to a point in the pan. */
export function chopsticks(c: ActFrame, x0: number, y0: number, x1: number, y1: number): void {
  strokeLine(c.fx, [x0, y0, x1, y1], 1.6, 0xc9a06a);
  strokeLine(c.fx, [x0 + 2, y0 + 1, x1 + 3, y1], 1.6, 0xb88f5a);
}

/** The sauce bottle in the hand, turned by 2.6 × tilt and squeezed; answers its nozzle. */
export function sauceBottle(c: ActFrame, x: number, y: number, colour: number, tilt: number, squeeze = 1): ActPoint {
  const rot = c.dir * 2.6 * tilt;
  stampProp(c.fx, snackProps.bottle(c.art, colour), x, y, BOTTLE_SCALE, { ay: 0.5, rot, sx: squeeze, flip: c.dir });
  return { x: x + Math.sin(rot) * NOZZLE, y: y - Math.cos(rot) * NOZZLE };
}

/** The counter the shared acts stand at: the raw tray and a pan with two skewers. */
export function cavienBase(c: ActFrame): void {
  rawTrayAt(c);
  fryingPan(c, 0.35, 2);
}
