// The sugarcane-juice stall's gear: stalks of cane, the press with its hand
// wheel and glass, the crushed stalk, kumquats, the chopping board and the
// two-handed grip that feeds a stalk into the press.

import type { Graphics } from 'pixi.js';
import { INK, strokeLine } from '../../kit';
import type { ActFrame, ActPoint } from '../../types';
import { drinkGlass } from '../foodEffects';
import { drawTexture, foodCounterTop, reachPoint } from '../foodKit';
import { nuocmiaProps } from './props';

export const JUICE = 0xd9e28a;
const CANE_SKIN = 0x6a3f5a;
export const CANE_PEELED = 0xf1e9c0;
const FOAM = 0xfbf8e6;
const KUMQUAT = 0x8fbf4a;
const KUMQUAT_CUT = 0xf7d34a;
const PRESS_W = 40;
const PRESS_H = 48;

/** A stalk from x0 to x1 at height y, jointed every 14 px, peeled from x0 by the fraction given. */
export function caneStalk(g: Graphics, x0: number, x1: number, y: number, thickness = 4.4, peeled = 0): void {
  const [a, b] = x0 <= x1 ? [x0, x1] : [x1, x0];
  if (b - a < 1) return;
  const cut = x0 + (x1 - x0) * Math.max(0, Math.min(1, peeled));
  g.roundRect(a, y - thickness / 2, b - a, thickness, thickness / 2).fill({ color: CANE_SKIN }).stroke({ width: 0.7, color: INK });
  if (peeled > 0) {
    const [p0, p1] = x0 <= cut ? [x0, cut] : [cut, x0];
    g.rect(p0, y - thickness / 2 + 0.4, p1 - p0, thickness - 0.8).fill({ color: CANE_PEELED });
  }
  for (let x = a + 14; x < b - 2; x += 14) strokeLine(g, [x, y - thickness / 2, x, y + thickness / 2], 0.8, 0x3c2a36);
}

export interface PressPoints {
  slot: ActPoint;
  spout: ActPoint;
  outlet: ActPoint;
  hub: ActPoint;
}

/** The press 80 px ahead, its wheel turned, a glass filling under the spout; answers its working points. */
export function juicePress(c: ActFrame, wheelAngle: number, pouring = true, fill = 0.5): PressPoints {
  const top = foodCounterTop(c);
  const x = c.x + c.dir * 80;
  drawTexture(c, nuocmiaProps.machine(c.art), x, top, PRESS_W, PRESS_H, { ay: 1 });
  const hub = { x: x + c.dir * 22, y: top - 30 };
  drawTexture(c, nuocmiaProps.wheel(c.art), hub.x, hub.y, 22, 22, { rot: wheelAngle });
  const slot = { x: x - c.dir * 14, y: top - 32 };
  const outlet = { x: x + c.dir * 14, y: top - 32 };
  const spout = { x, y: top - 8 };
  drinkGlass(c.fx, spout.x, top, JUICE, fill, 12, 8);
  if (pouring) {
    strokeLine(c.fx, [spout.x, spout.y, spout.x, top - 2 - 10 * fill], 1.4, JUICE);
    c.fx.ellipse(spout.x, top - 12 * fill - 1, 3.4, 1).fill({ color: FOAM });
  }
  return { slot, spout, outlet, hub };
}

/** The flattened pale stalk coming out of the rollers. */
export function crushedCane(g: Graphics, outlet: ActPoint, side: number, length: number): void {
  if (length <= 0) return;
  g.moveTo(outlet.x, outlet.y - 1).lineTo(outlet.x + side * length, outlet.y + length * 0.3).stroke({ width: 3, color: 0xe6dcb0, cap: 'round' });
  strokeLine(g, [outlet.x, outlet.y - 1, outlet.x + side * length, outlet.y + length * 0.3], 0.6, INK, 0.6);
}

/** A green kumquat, or a cut half. */
export function kumquatPiece(g: Graphics, x: number, y: number, half = false): void {
  if (half) g.moveTo(x - 2.4, y).arc(x, y, 2.4, Math.PI, 0).closePath().fill({ color: KUMQUAT_CUT }).stroke({ width: 0.5, color: INK });
  else g.circle(x, y - 2.2, 2.4).fill({ color: KUMQUAT }).stroke({ width: 0.5, color: INK });
}

export function caneBoard(g: Graphics, x: number, y: number, w = 36): void {
  g.rect(x - w / 2, y - 3, w, 3).fill({ color: 0xd9a86a }).stroke({ width: 0.8, color: INK });
}

/** Both hands on a stalk at the slot's height, 20 and 52 px ahead, moved back by pushBack. */
export function feedGrip(c: ActFrame, slot: ActPoint, weight: number, pushBack: number): void {
  reachPoint(c, 'front', { x: c.x + c.dir * (52 - pushBack), y: slot.y }, weight);
  reachPoint(c, 'back', { x: c.x + c.dir * (20 - pushBack), y: slot.y + 1 }, weight);
}
