import type { Graphics } from 'pixi.js';
import { inkColor } from '../../art';
import { OPENING_H, OPENING_TOP } from '../shopGeometry';

const CURTAIN = 0xcfc9be;
const BAND = 0xece7de;
const SLAT = 0x9d968a;
const GRIP = 0x8f887c;
const BAR = 0xa9a293;
const RAIL = 0x9b958a;
const ROLL_BOX = 0xb9b2a6;
const LOCK = 0x5a5048;
const SLAT_GAP = 15;
const GRIP_GAP = 46;
/** The roll box starts this tall and grows as the curtain rolls into it. */
const BOX_MIN = 18;
const BOX_GROWS = 8;

/** A roller shutter over (x, w) let down `height` px from the top of the opening. */
export function drawShutter(g: Graphics, x: number, w: number, height: number): void {
  g.clear();
  const b = BOX_MIN + BOX_GROWS * (1 - height / OPENING_H);
  if (height > 0.5) {
    const bottom = OPENING_TOP + height;
    g.rect(x, OPENING_TOP, w, height).fill(CURTAIN);
    for (let slat = bottom - 10; slat > OPENING_TOP; slat -= SLAT_GAP) {
      const top = Math.max(OPENING_TOP, slat - 12);
      if (slat - top > 0) g.rect(x + 2, top, w - 4, Math.min(3, slat - top)).fill({ color: BAND, alpha: 0.9 });
      g.moveTo(x, slat).lineTo(x + w, slat).stroke({ width: 1.6, color: SLAT });
    }
    if (height > 40) {
      for (let gx = x + 30; gx <= x + w - 30; gx += GRIP_GAP) g.rect(gx - 7, bottom - 40, 14, 4).fill(GRIP);
    }
    g.rect(x - 2, bottom - 12, w + 4, 12).fill(BAR).stroke({ width: 2, color: inkColor });
    for (const hx of [x + 0.25 * w, x + 0.75 * w]) {
      g.roundRect(hx - 12, bottom - 26 - 5, 24, 10, 4).stroke({ width: 3, color: inkColor });
    }
    if (height > 260) g.rect(x + w / 2 - 6, bottom - 14, 12, 10).fill(inkColor);
  }
  g.rect(x - 6, OPENING_TOP - 6, 6, 276).fill(RAIL);
  g.rect(x + w, OPENING_TOP - 6, 6, 276).fill(RAIL);
  g.roundRect(x - 6, OPENING_TOP + 4 - b, w + 12, b, 6).fill(ROLL_BOX).stroke({ width: 2, color: inkColor });
}

/** A closed, padlocked shutter over [x0, x1], where a player's stall stands before the shop. */
export function drawLockedShutter(g: Graphics, x0: number, x1: number): void {
  g.clear();
  const w = x1 - x0;
  if (w <= 0) return;
  g.rect(x0, OPENING_TOP, w, OPENING_H).fill(CURTAIN);
  for (let slat = 1170; slat > OPENING_TOP; slat -= SLAT_GAP) {
    g.moveTo(x0, slat).lineTo(x1, slat).stroke({ width: 1.6, color: SLAT });
  }
  g.rect((x0 + x1) / 2 - 12, 1154, 24, 14).fill(LOCK);
}
