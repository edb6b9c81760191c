// The rice-paper salad stall's making of the salad: cutting and tearing the
// rice paper, the toppings from the jars, the eggs, kumquat, mango, herbs,
// satay, scallion oil and peanuts, mixing in the bag and the big bowl, and
// the rolled and toasted rice paper of the bigger stalls.

import { disc, envelope, lerp, pathAt, ramp, smooth, strokeLine } from '../../kit';
import type { ActFrame, Play } from '../../types';
import { aheadX, snackCounterTop, snackReach, snackReachAt, snackReset, stampProp } from '../snackKit';
import { snackProps } from '../snackProps';
import { embers, fallingBits, heatShimmer, plasticGlove, smokePuffs } from '../snackStrokes';
import {
  FLOSS,
  JERKY,
  SALAD,
  SATAY,
  condimentRow,
  jarSpot,
  jarTexture,
  mixingBowl,
  saladBag,
  saladCounter,
  sheetStackAt,
  sprinkleFromJar,
} from './gear';

const EGG_SHELL = 0xd9c7a8;
const KUMQUAT_JUICE = 0xf5c02a;
const MANGO = 0x8fbf4a;
const SCALLION_OIL = 0x8fbf4a;
const PEANUT = 0xc98a4b;
const SHALLOT = 0xc98a2b;
const BUTTER = 0xf6e08a;
/** A ready bag on the counter is three quarters of one in the hand. */
const READY_BAG = 0.6 * 0.75;

/** Both gloved hands at a point, moving apart by `spread`. */
function bothHands(c: ActFrame, x: number, y: number, spread: number, weight: number) {
  const front = snackReach(c, x + c.dir * spread, y, 'front', weight);
  const back = snackReach(c, x - c.dir * spread, y, 'back', weight);
  plasticGlove(c.fx, front.x, front.y, c.dir);
  plasticGlove(c.fx, back.x, back.y, -c.dir);
  return { front, back };
}

export const mixPlays: Record<string, Play> = {
  catbanh(c) {
    snackReset(c, 'calm');
    const bowl = saladCounter(c);
    const w = envelope(c.k);
    const sheet = snackReach(c, bowl.x - c.dir * 10, bowl.y - 40, 'back', w);
    stampProp(c.fx, snackProps.sheet(c.art), sheet.x, sheet.y + 8, 0.45, { ay: 0.5, sy: lerp(1, 0.4, c.k) });
    const snip = Math.sin(11 * c.t) > 0;
    const hand = snackReach(c, sheet.x + c.dir * 10, sheet.y + 12, 'front', w);
    stampProp(c.fx, snackProps.scissors(c.art, snip), hand.x, hand.y, 0.5, { ax: 0.2, ay: 0.5, rot: c.dir * 1.4, flip: c.dir });
    fallingBits(c.fx, sheet.x + c.dir * 4, sheet.y + 18, bowl.y, c.t, [SALAD[0]], 6, 10, 2);
    c.rig.lookAt(sheet.x, sheet.y);
  },

  boptron(c) {
    snackReset(c, 'calm');
    saladCounter(c);
    const squeeze = Math.max(0, Math.sin(6 * c.t));
    const at = { x: aheadX(c, 24), y: c.y - 94 };
    saladBag(c, at.x, at.y, 1 + 0.06 * squeeze, 1 - 0.15 * squeeze);
    bothHands(c, at.x, at.y, 10 - 3 * squeeze, envelope(c.k));
    c.rig.lookAt(at.x, at.y);
  },

  khobo(c) {
    snackReset(c, 'calm');
    sprinkleFromJar(c, 0, JERKY);
  },

  ruoc(c) {
    snackReset(c, 'happy');
    sprinkleFromJar(c, 1, FLOSS);
  },

  trungcut(c) {
    snackReset(c, 'calm');
    const bowl = saladCounter(c);
    const w = envelope(c.k);
    const egg = snackReachAt(c, pathAt(c.k, [[0.6, aheadX(c, 20), c.y - 100], [0.7, bowl.x, bowl.y - 26], [0.85, bowl.x, bowl.y - 14], [1, aheadX(c, 20), c.y - 100]]), 'back', w);
    const peeled = c.k > 0.55;
    if (c.k < 0.85) {
      c.fx.ellipse(egg.x, egg.y - 3, 3.2, 4).fill({ color: peeled ? 0xfbf4e4 : 0xe9dcc0 }).stroke({ width: 0.6, color: 0x5a4632 });
      if (!peeled) for (let i = 0; i < 3; i++) disc(c.fx, egg.x - 1 + i, egg.y - 4 + (i % 2) * 2, 0.6, 0x6a4a2a);
    } else disc(c.fx, bowl.x, bowl.y - 1, 3, 0xfbf4e4);
    if (c.k < 0.6) {
      const hand = snackReach(c, egg.x + c.dir * 4, egg.y - 5 + 2 * Math.sin(12 * c.t), 'front', w);
      plasticGlove(c.fx, hand.x, hand.y, c.dir);
      fallingBits(c.fx, egg.x, egg.y + 2, snackCounterTop(c), c.t, [EGG_SHELL], 4, 8, 1.2);
    }
    c.rig.lookAt(egg.x, egg.y);
  },

  vattac(c) {
    snackReset(c, 'calm');
    const bowl = saladCounter(c);
    const press = smooth(ramp(c.k, 0.2, 0.5));
    const hand = snackReach(c, bowl.x, bowl.y - 30, 'front', envelope(c.k));
    plasticGlove(c.fx, hand.x, hand.y, c.dir);
    c.fx.ellipse(hand.x + c.dir * 2, hand.y + 6, 4 + press, 4 - 2 * press).fill({ color: MANGO }).stroke({ width: 0.6, color: 0x4e8b46 });
    if (press > 0.3) fallingBits(c.fx, hand.x, hand.y + 9, bowl.y, c.t, [KUMQUAT_JUICE], 5, 4, 1.2);
    c.rig.lookAt(bowl.x, bowl.y);
  },

  xocbich(c) {
    snackReset(c, 'laugh', Math.sin(12 * c.t) > 0);
    saladCounter(c);
    const shake = 4 * Math.sin(18 * c.t);
    const hand = snackReach(c, aheadX(c, 26) + shake, c.y - 112, 'front', envelope(c.k));
    plasticGlove(c.fx, hand.x, hand.y, c.dir);
    saladBag(c, hand.x, hand.y + 16, 1, 1, 0.2 * Math.sin(18 * c.t));
    c.rig.lookAt(hand.x, hand.y + 14);
  },

  xebanh(c) {
    snackReset(c, 'calm');
    const bowl = saladCounter(c);
    const tear = smooth(ramp(c.k, 0.3, 0.7));
    const w = envelope(c.k);
    const { front, back } = bothHands(c, bowl.x, bowl.y - 36, 4 + 10 * tear, w);
    if (w < 0.3) return;
    const halves = tear > 0.1 ? [front, back] : [{ x: bowl.x, y: bowl.y - 36 }];
    for (const h of halves) stampProp(c.fx, snackProps.sheet(c.art), h.x, h.y + 6, 0.4, { ay: 0.5, sx: tear > 0.1 ? 0.5 : 1 });
    if (tear > 0.1 && tear < 0.9) fallingBits(c.fx, bowl.x, bowl.y - 30, bowl.y, c.t, [SALAD[0]], 4, 10, 2);
    c.rig.lookAt(bowl.x, bowl.y - 30);
  },

  baoxoai(c) {
    snackReset(c, 'calm');
    const bowl = saladCounter(c);
    const w = envelope(c.k);
    const grater = snackReach(c, bowl.x - c.dir * 4, bowl.y - 44, 'back', w);
    stampProp(c.fx, snackProps.grater(c.art), grater.x, grater.y + 20, 0.6, { rot: c.dir * 0.3 });
    const rub = Math.sin(9 * c.t);
    const hand = snackReach(c, grater.x + c.dir * 5, grater.y + 6 + 10 * rub, 'front', w);
    plasticGlove(c.fx, hand.x, hand.y, c.dir);
    stampProp(c.fx, snackProps.mango(c.art), hand.x + c.dir * 3, hand.y + 5, 0.6, { ay: 0.5, sx: lerp(1, 0.6, c.k), rot: c.dir * 1.2 });
    fallingBits(c.fx, grater.x + c.dir * 2, grater.y + 20, bowl.y, c.t, [MANGO], 6, 8, 1.3);
    c.rig.lookAt(grater.x, grater.y + 10);
  },

  raurum(c) {
    snackReset(c, 'calm');
    const bowl = saladCounter(c);
    const bunch = { x: aheadX(c, 28), y: snackCounterTop(c) };
    stampProp(c.fx, snackProps.herbs(c.art), bunch.x, bunch.y, 0.7);
    const p = (3 * c.k) % 1;
    const hand = snackReachAt(c, pathAt(p, [[0.05, bunch.x, bunch.y - 14], [0.3, bunch.x, bunch.y - 8], [0.65, bowl.x, bowl.y - 22], [0.9, bowl.x, bowl.y - 22]]), 'front', envelope(c.k));
    plasticGlove(c.fx, hand.x, hand.y, c.dir);
    if (p > 0.3 && p < 0.7) c.fx.ellipse(hand.x, hand.y + 5, 3, 1.6).fill({ color: 0x6aa84f });
    if (p >= 0.7) fallingBits(c.fx, hand.x, hand.y + 5, bowl.y, c.t, [0x6aa84f], 2, 4, 2);
    c.rig.lookAt(hand.x, hand.y);
  },

  sate(c) {
    snackReset(c, 'calm');
    const bowl = saladCounter(c, 2);
    const w = envelope(c.k);
    const jar = snackReach(c, aheadX(c, 16), c.y - 102, 'back', w);
    stampProp(c.fx, jarTexture(c, 2), jar.x, jar.y + 12, 0.6, { rot: c.dir * 0.3 });
    const tip = smooth(ramp(c.k, 0.5, 0.6)) * (1 - smooth(ramp(c.k, 0.8, 0.95)));
    const hand = snackReachAt(c, pathAt(c.k, [[0.1, jar.x, jar.y - 6], [0.3, jar.x, jar.y - 6], [0.5, bowl.x, bowl.y - 24]]), 'front', w);
    stampProp(c.fx, snackProps.spoon(c.art), hand.x, hand.y, 0.7, { ay: 0.3, rot: c.dir * (0.4 + 1.2 * tip), flip: c.dir });
    if (c.k > 0.2 && c.k < 0.55) disc(c.fx, hand.x - c.dir * 6, hand.y + 12, 2.2, SATAY);
    if (tip > 0.5) strokeLine(c.fx, [hand.x - c.dir * 8, hand.y + 12, bowl.x, bowl.y], 1.4, SATAY);
    if (c.k > 0.6) c.fx.ellipse(bowl.x, bowl.y + 1, 7, 1.8).fill({ color: SATAY, alpha: 0.9 });
    c.rig.lookAt(bowl.x, bowl.y);
  },

  mohanh(c) {
    snackReset(c, 'happy');
    const bowl = saladCounter(c);
    const dish = { x: aheadX(c, 26), y: snackCounterTop(c) };
    stampProp(c.fx, snackProps.dish(c.art, SCALLION_OIL), dish.x, dish.y, 0.9);
    const hand = snackReachAt(c, pathAt(c.k, [[0.1, dish.x, dish.y - 12], [0.35, dish.x, dish.y - 8], [0.6, bowl.x, bowl.y - 24], [0.9, bowl.x, bowl.y - 24]]), 'front', envelope(c.k));
    const pouring = c.k > 0.6;
    stampProp(c.fx, snackProps.spoon(c.art), hand.x, hand.y, 0.7, { ay: 0.3, rot: c.dir * (pouring ? 1.5 : 0.4), flip: c.dir });
    if (pouring) fallingBits(c.fx, hand.x - c.dir * 8, hand.y + 12, bowl.y, c.t, [SCALLION_OIL, 0x6aa84f], 6, 6);
    c.rig.lookAt(bowl.x, bowl.y);
  },

  dauphong(c) {
    snackReset(c, 'calm');
    const bowl = saladCounter(c);
    const w = envelope(c.k);
    const tub = snackReach(c, aheadX(c, 18), c.y - 102, 'back', w);
    stampProp(c.fx, snackProps.dish(c.art, PEANUT), tub.x, tub.y + 6, 0.9, { rot: c.dir * 0.3 });
    const half = (2 * c.k) % 1;
    const hand = snackReachAt(c, pathAt(half, [[0.1, tub.x, tub.y - 4], [0.4, bowl.x, bowl.y - 24], [0.85, bowl.x, bowl.y - 24], [1, tub.x, tub.y - 4]]), 'front', w);
    plasticGlove(c.fx, hand.x, hand.y, c.dir);
    if (half > 0.4 && half < 0.85) fallingBits(c.fx, hand.x, hand.y + 4, bowl.y, c.t, [PEANUT, SHALLOT], 8, 10, 1.6);
    c.rig.lookAt(bowl.x, bowl.y);
  },

  cuonbanh(c) {
    snackReset(c, 'calm');
    sheetStackAt(c);
    condimentRow(c);
    const board = { x: aheadX(c, 40), y: snackCounterTop(c) };
    c.fx.rect(board.x - 22, board.y - 3, 44, 3).fill({ color: 0xd9a86a }).stroke({ width: 0.8, color: 0x5a4632 });
    const roll = smooth(ramp(c.k, 0.3, 0.85));
    const flatW = 36 * (1 - roll);
    const rollX = board.x - c.dir * 18 + c.dir * 36 * roll;
    if (flatW > 1) {
      const x0 = c.dir > 0 ? rollX : rollX - flatW;
      c.fx.rect(x0, board.y - 5, flatW, 2).fill({ color: 0xf7f0dc });
      c.fx.rect(x0 + 2, board.y - 6, Math.max(0, flatW - 4), 1).fill({ color: BUTTER });
    }
    c.fx.circle(rollX, board.y - 5 - 2 * roll, 2 + 3 * roll).fill({ color: 0xf3e6c4 }).stroke({ width: 0.6, color: 0x5a4632 });
    bothHands(c, rollX, board.y - 14, 6, envelope(c.k));
    c.rig.lookAt(rollX, board.y);
  },

  nuong(c) {
    snackReset(c, 'calm');
    saladCounter(c);
    const top = snackCounterTop(c);
    const stove = { x: aheadX(c, 30), y: top };
    stampProp(c.fx, snackProps.stove(c.art), stove.x, stove.y, 0.7);
    const grill = { x: stove.x, y: top - 21 };
    const fanning = c.k < 0.45;
    embers(c.fx, grill.x, top - 10, 18, c.t, fanning ? 0.6 + 0.4 * Math.abs(Math.sin(14 * c.t)) : 0.5);
    const golden = c.k > 0.6;
    c.fx.ellipse(grill.x, grill.y, 14, 2.6).fill({ color: golden ? 0xe3b25a : 0xf7f0dc }).stroke({ width: 0.6, color: 0x5a4632 });
    const blisters = ramp(c.k, 0.2, 0.6);
    for (let i = 0; i < Math.round(6 * blisters); i++) disc(c.fx, grill.x - 10 + i * 4, grill.y - 1.5, 1.1, 0xffffff);
    if (golden) disc(c.fx, grill.x, grill.y - 2, 3, 0xf6d34a);
    smokePuffs(c.fx, grill.x, grill.y - 4, c.t, 3, 36);
    if (fanning) {
      const hand = snackReach(c, stove.x - c.dir * 22, top - 16 + 4 * Math.sin(14 * c.t), 'front', envelope(c.k));
      stampProp(c.fx, snackProps.paperFan(c.art), hand.x, hand.y, 0.7, { ay: 0.5, rot: c.dir * (1.3 + 0.4 * Math.sin(14 * c.t)), flip: c.dir });
    } else {
      const hand = snackReach(c, grill.x - c.dir * 8, grill.y - 22 - 4 * Math.max(0, Math.sin(5 * c.t)), 'front', envelope(c.k));
      stampProp(c.fx, snackProps.spoon(c.art), hand.x, hand.y, 0.8, { ay: 0.1, rot: c.dir * 0.6, flip: c.dir });
    }
    c.rig.lookAt(grill.x, grill.y);
  },

  thaulon(c) {
    snackReset(c, 'calm');
    sheetStackAt(c);
    condimentRow(c);
    const bowl = mixingBowl(c, true);
    const w = envelope(c.k);
    const a = 7 * c.t;
    const front = snackReach(c, bowl.x + 10 * Math.cos(a), bowl.y - 8 + 4 * Math.sin(a), 'front', w);
    const back = snackReach(c, bowl.x - 10 * Math.cos(a), bowl.y - 8 - 4 * Math.sin(a), 'back', w);
    plasticGlove(c.fx, front.x, front.y, c.dir);
    plasticGlove(c.fx, back.x, back.y, -c.dir);
    for (let i = 0; i < 5; i++) disc(c.fx, bowl.x + 12 * Math.cos(a + i * 1.3), bowl.y - 2 - 4 * Math.abs(Math.sin(a + i)), 1.4, SALAD[i % 4]);
    c.rig.lookAt(bowl.x, bowl.y);
  },

  dembich(c) {
    snackReset(c, 'calm', Math.sin(9 * c.t) > 0);
    sheetStackAt(c);
    condimentRow(c);
    const top = snackCounterTop(c);
    for (let i = 0; i < 5; i++) stampProp(c.fx, snackProps.mixBag(c.art), aheadX(c, 22 + 11 * i), top, READY_BAG);
    const at = Math.min(4, Math.floor(5 * c.k));
    const hand = snackReach(c, aheadX(c, 22 + 11 * at), top - 34 + 3 * Math.abs(Math.sin(10 * c.t)), 'front', envelope(c.k));
    plasticGlove(c.fx, hand.x, hand.y, c.dir);
    c.rig.lookAt(hand.x, top - 20);
  },

  xephu(c) {
    snackReset(c, 'calm');
    sheetStackAt(c);
    mixingBowl(c);
    const s = 4 * ramp(c.k, 0.05, 0.95);
    const turn = Math.min(3, Math.floor(s));
    const p = s - turn;
    const lift = 10 * Math.sin(p * Math.PI);
    condimentRow(c, turn, (i) => (i > turn ? { x: c.dir * (i % 2 ? 4 : -3), y: 1 } : { x: 0, y: 0 }));
    const spot = jarSpot(c, turn);
    const from = { x: spot.x + c.dir * (turn % 2 ? 4 : -3), y: spot.y + 1 };
    const jar = { x: lerp(from.x, spot.x, p), y: lerp(from.y, spot.y, p) - lift };
    stampProp(c.fx, jarTexture(c, turn), jar.x, jar.y, 0.6);
    snackReach(c, jar.x, jar.y - 14, 'front', envelope(c.k));
    c.rig.lookAt(jar.x, jar.y - 6);
  },

  phoibanh(c) {
    snackReset(c, 'happy');
    const stack = sheetStackAt(c);
    condimentRow(c);
    const top = snackCounterTop(c);
    const tray = { x: aheadX(c, 52), y: top };
    stampProp(c.fx, snackProps.nong(c.art), tray.x, tray.y, 0.55);
    const s = 4 * ramp(c.k, 0.05, 0.95);
    const laid = Math.min(4, Math.floor(s));
    for (let i = 0; i < laid; i++) c.fx.ellipse(tray.x - 18 + 12 * i, tray.y - 5, 6, 1.6).fill({ color: 0xf7f0dc }).stroke({ width: 0.5, color: 0xd8ccb0 });
    const hand = snackReachAt(c, pathAt(s - laid, [[0, stack.x, stack.y - 4], [0.8, tray.x - 18 + 12 * laid, tray.y - 8]]), 'front', envelope(c.k));
    if (laid < 4) stampProp(c.fx, snackProps.sheet(c.art), hand.x, hand.y + 4, 0.3, { ay: 0.5 });
    heatShimmer(c.fx, tray.x, tray.y - 8, 40, c.t);
    c.rig.lookAt(tray.x, tray.y);
  },
};
