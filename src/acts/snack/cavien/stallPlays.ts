// The fish-ball stall's work round the pan: sauce and chili, cups and
// sausages, tasting and stealing a bite, the flies, the morning's frozen
// balls and first flame, the rain, closing time and the noon heat.

import { bell, disc, envelope, lerp, pathAt, pickFrom, ramp, smooth, strokeLine, wave } from '../../kit';
import type { ActFrame, Play } from '../../types';
import { aheadX, browPoint, localFrame, mouthPoint, snackCounterTop, snackReach, snackReachAt, snackReset, stampProp } from '../snackKit';
import { snackProps } from '../snackProps';
import {
  buzzingFly,
  fallingBits,
  gasFlames,
  heatShimmer,
  oilSpatter,
  rainfall,
  steamWisps,
  surpriseRays,
  sweatDrops,
  twinkleCrosses,
} from '../snackStrokes';
import { SAUCE, fryingPan, holdSkewer, rawTrayAt, sauceBottle } from './gear';

const CHILI = 0xc0301a;
const GOLDEN = 0xd98d3a;
const FROST = 0xe6f2f8;
const SPARK = 0xffb040;

/** A sauce dish on the counter, ahead of the pan. */
function sauceDish(c: ActFrame, fill: number) {
  const at = { x: aheadX(c, 16), y: snackCounterTop(c) };
  stampProp(c.fx, snackProps.dish(c.art, fill > 0.3 ? SAUCE : 0xf4f7f9), at.x, at.y, 0.9);
  return { x: at.x, y: at.y - 5 };
}

/** Glances one way then the other while k < 0.4, answers whether still glancing. */
function glanceRound(c: ActFrame): boolean {
  if (c.k >= 0.4) return false;
  c.rig.look(Math.sin(8 * c.k * Math.PI) > 0 ? 120 : -120, -6);
  return true;
}

/** A red lighter in the hand, pointing ahead. */
function lighter(c: ActFrame, x: number, y: number): void {
  localFrame(c.fx, x, y, 0, c.dir);
  c.fx.roundRect(-2, -3, 12, 6, 2).fill({ color: 0xd9544d }).stroke({ width: 0.8, color: 0x5a4632 });
  c.fx.rect(8, -2, 3, 4).fill({ color: 0xd6dde3 });
  c.fx.resetTransform();
}

export const stallPlays: Record<string, Play> = {
  phatuong(c) {
    snackReset(c, 'calm');
    fryingPan(c, 0.35, 2);
    const dish = sauceDish(c, c.k);
    const w = envelope(c.k);
    if (c.k < 0.5) {
      const hand = snackReach(c, dish.x, dish.y - 30, 'front', w);
      const nozzle = sauceBottle(c, hand.x, hand.y, SAUCE, 0.55 + 0.05 * Math.sin(6 * c.t), 0.85 + 0.1 * wave(c.t, 8));
      if (w > 0.6) c.fx.moveTo(nozzle.x, nozzle.y).quadraticCurveTo(nozzle.x + c.dir * 3, dish.y - 8, dish.x, dish.y).stroke({ width: 1.6, color: SAUCE });
    } else {
      const a = 9 * c.t;
      const hand = snackReach(c, dish.x + 5 * Math.cos(a), dish.y - 16 + 2 * Math.sin(a), 'front', w);
      stampProp(c.fx, snackProps.spoon(c.art), hand.x, hand.y, 0.7, { ay: 0.3, rot: c.dir * 0.3, flip: c.dir });
    }
    c.rig.lookAt(dish.x, dish.y);
  },

  ruoisot(c) {
    snackReset(c, 'calm');
    fryingPan(c, 0.35, 1);
    const plate = { x: aheadX(c, 14), y: snackCounterTop(c) };
    stampProp(c.fx, snackProps.dish(c.art, 0xf4f7f9), plate.x, plate.y, 1.5);
    for (let i = 0; i < 3; i++) stampProp(c.fx, snackProps.skewer(c.art, 'fried'), plate.x + (i - 1) * 7, plate.y - 5, 0.55, { rot: Math.PI / 2, ay: 0.5 });
    const pass = ramp(c.k, 0.15, 0.85);
    const hand = snackReach(c, plate.x + c.dir * lerp(-16, 16, pass), plate.y - 34, 'front', envelope(c.k));
    const nozzle = sauceBottle(c, hand.x, hand.y, SAUCE, 0.9, 0.9);
    if (pass > 0) {
      const points: number[] = [];
      for (let s = 0; s <= pass * 12; s++) points.push(plate.x + c.dir * (-16 + (s / 12) * 32), plate.y - 7 + (s % 2 ? 2 : -2));
      strokeLine(c.fx, points, 1.4, SAUCE);
      if (pass < 1) strokeLine(c.fx, [nozzle.x, nozzle.y, points.at(-2)!, points.at(-1)!], 1.2, SAUCE);
    }
    c.rig.lookAt(plate.x, plate.y);
  },

  duoiruoi(c, row) {
    const swatting = Math.abs(c.k - 0.42) < 0.05 || Math.abs(c.k - 0.66) < 0.05;
    snackReset(c, c.k > 0.35 && c.k < 0.75 ? 'angry' : 'calm', swatting);
    const tray = rawTrayAt(c);
    fryingPan(c, 0.35, 2);
    const gone = ramp(c.k, 0.7, 1);
    const fly = buzzingFly(c.fx, tray.x + c.dir * 40 * gone, tray.y - 14 - 90 * gone, c.t);
    const swing = Math.max(1 - Math.abs(c.k - 0.42) / 0.06, 1 - Math.abs(c.k - 0.66) / 0.06, 0);
    const hand = snackReach(c, lerp(tray.x + c.dir * 10, fly.x, swing), lerp(tray.y - 40, fly.y, swing), 'front', envelope(c.k));
    stampProp(c.fx, snackProps.towel(c.art), hand.x, hand.y + 6, 0.7, { rot: c.dir * swing, flip: c.dir });
    c.rig.lookAt(fly.x, fly.y);
    if (c.k > 0.4) c.say(pickFrom(c.r, row.lines!));
  },

  nemthu(c, row) {
    const happy = c.k > 0.6;
    snackReset(c, happy ? 'laugh' : 'calm', happy || c.k > 0.35);
    fryingPan(c, 0.35, 2);
    const mouth = mouthPoint(c);
    const lift = smooth(ramp(c.k, 0.15, 0.35)) * (1 - smooth(ramp(c.k, 0.85, 0.98)));
    const hand = snackReach(c, lerp(aheadX(c, 40), mouth.x + c.dir * 10, lift), lerp(c.y - 100, mouth.y + 10, lift), 'front', envelope(c.k));
    holdSkewer(c, hand.x, hand.y, 'fried', -0.9, false);
    if (c.k > 0.35 && c.k < 0.6) {
      steamWisps(c.fx, hand.x + c.dir * 4, hand.y - 20, c.t, { n: 2, h: 20, size: 0.8 });
      for (let i = 0; i < 3; i++) strokeLine(c.fx, [mouth.x + c.dir * 4, mouth.y + i * 2 - 2, mouth.x + c.dir * 9, mouth.y + i * 3 - 3], 1, 0x9fb4c4, 0.8);
    }
    if (happy) twinkleCrosses(c.fx, mouth.x, mouth.y - 30, c.t);
    if (c.k > 0.62) c.say(pickFrom(c.r, row.lines!));
  },

  xeply(c) {
    snackReset(c, 'calm');
    fryingPan(c, 0.35, 2);
    const base = { x: aheadX(c, 8), y: snackCounterTop(c) };
    const s = 5 * ramp(c.k, 0.05, 0.95);
    const placed = Math.min(5, Math.floor(s));
    for (let i = 0; i < placed; i++) stampProp(c.fx, snackProps.cup(c.art, 0), base.x, base.y - 4 * i, 0.9);
    const p = s - placed;
    const hand = snackReachAt(c, pathAt(p, [[0, aheadX(c, 30), c.y - 96], [0.7, base.x, base.y - 4 * placed - 22], [1, base.x, base.y - 4 * placed - 20]]), 'front', envelope(c.k));
    if (placed < 5) stampProp(c.fx, snackProps.cup(c.art, 0), hand.x, hand.y + 12, 0.9);
    c.rig.lookAt(base.x, base.y - 10);
  },

  demxien(c) {
    snackReset(c, 'calm', Math.sin(9 * c.t) > 0);
    fryingPan(c, 0.35, 1);
    const cup = { x: aheadX(c, 14), y: snackCounterTop(c) };
    for (let i = 0; i < 5; i++) stampProp(c.fx, snackProps.skewer(c.art, 'fried'), cup.x + (i - 2) * 3, cup.y - 12, 0.6, { rot: (i - 2) * 0.14 });
    stampProp(c.fx, snackProps.cup(c.art, 0), cup.x, cup.y, 0.9);
    const at = Math.min(4, Math.floor(5 * c.k));
    const tipX = cup.x + (at - 2) * 3 + Math.sin((at - 2) * 0.14) * 40;
    const hand = snackReach(c, tipX, cup.y - 52, 'front', envelope(c.k));
    c.rig.lookAt(hand.x, hand.y);
  },

  khuaxucxich(c) {
    snackReset(c, 'calm');
    fryingPan(c, 0.35, 1);
    const board = { x: aheadX(c, 14), y: snackCounterTop(c) };
    c.fx.rect(board.x - 16, board.y - 3, 32, 3).fill({ color: 0xd9a86a }).stroke({ width: 0.8, color: 0x5a4632 });
    stampProp(c.fx, snackProps.sausage(c.art), board.x, board.y - 3, 0.9);
    const cuts = Math.min(5, Math.floor(5.5 * ramp(c.k, 0.1, 0.9)));
    for (let i = 0; i < cuts; i++) strokeLine(c.fx, [board.x - 10 + i * 5, board.y - 10, board.x - 12 + i * 5, board.y - 5], 0.9, 0x8a3a22);
    const stroke = Math.abs(Math.sin(7 * c.t));
    const hand = snackReach(c, board.x - 10 + cuts * 5, board.y - 14 - 8 * stroke, 'front', envelope(c.k));
    stampProp(c.fx, snackProps.knife(c.art), hand.x, hand.y, 0.6, { ax: 0.2, ay: 0.5, rot: c.dir * 1.3, flip: c.dir });
    snackReach(c, board.x + c.dir * 12, board.y - 8, 'back', envelope(c.k));
    c.rig.lookAt(board.x, board.y);
  },

  anvung(c, row) {
    snackReset(c, c.k > 0.55 ? 'laugh' : 'calm', c.k > 0.55);
    glanceRound(c);
    const oil = fryingPan(c, 0.35, 2);
    const mouth = mouthPoint(c);
    const hand = snackReachAt(c, pathAt(c.k, [[0.3, oil.x, oil.y - 20], [0.4, oil.x, oil.y - 10], [0.55, mouth.x + c.dir * 4, mouth.y + 2], [0.75, mouth.x + c.dir * 6, mouth.y + 8]]), 'front', envelope(c.k));
    if (c.k > 0.4 && c.k < 0.55) disc(c.fx, hand.x, hand.y - 2, 1.6, GOLDEN);
    if (c.k > 0.6) c.say(pickFrom(c.r, row.lines!));
  },

  dogoi(c) {
    snackReset(c, 'calm');
    const tray = rawTrayAt(c);
    fryingPan(c, 0.2, 0);
    const tip = smooth(ramp(c.k, 0.2, 0.45)) * (1 - smooth(ramp(c.k, 0.8, 0.95)));
    const at = { x: tray.x + c.dir * 6, y: tray.y - 34 };
    const w = envelope(c.k);
    snackReach(c, at.x + c.dir * 10, at.y, 'front', w);
    snackReach(c, at.x - c.dir * 10, at.y + 4, 'back', w);
    if (w > 0.4) {
      localFrame(c.fx, at.x, at.y, c.dir * 2 * tip, c.dir);
      c.fx.roundRect(-12, -8, 24, 16, 4).fill({ color: FROST, alpha: 0.85 }).stroke({ width: 1, color: 0x9fc6dd });
      for (let i = 0; i < 4; i++) c.fx.circle(-6 + i * 4, 2, 2.4).fill({ color: 0xf1e1c8 });
      c.fx.resetTransform();
    }
    if (tip > 0.6) fallingBits(c.fx, at.x + c.dir * 10, at.y + 4, tray.y, c.t, [0xf1e1c8], 6, 10, 3);
    steamWisps(c.fx, at.x, at.y - 8, c.t, { n: 2, h: 22, colour: 0xdfeef7 });
    c.rig.lookAt(tray.x, tray.y);
  },

  batbep(c, row) {
    const burst = c.k >= 0.5;
    snackReset(c, burst && c.k < 0.75 ? 'surprised' : 'calm', burst && c.k < 0.75);
    const top = snackCounterTop(c);
    const flame = burst ? lerp(1.6, 0.5, smooth(ramp(c.k, 0.5, 0.8))) : 0;
    gasFlames(c.fx, aheadX(c, 48), top - 1, 30, c.t, flame);
    const oil = fryingPan(c, 0.2 * flame, 0);
    const hand = snackReach(c, oil.x - c.dir * 24, top - 6 - 20 * ramp(c.k, 0.5, 0.7), 'front', envelope(c.k));
    lighter(c, hand.x, hand.y);
    if (!burst && Math.sin(18 * c.t) > 0.6) for (let i = 0; i < 3; i++) disc(c.fx, hand.x + c.dir * (10 + i * 2), hand.y - 2 - i * 2, 0.8, SPARK);
    if (burst) {
      surpriseRays(c.fx, browPoint(c).x, browPoint(c).y - 28, 1 - ramp(c.k, 0.65, 0.85));
      c.say(pickFrom(c.r, row.lines!));
    }
    c.rig.lookAt(oil.x, top);
  },

  dayvungmua(c, row) {
    snackReset(c, c.k < 0.6 ? 'surprised' : 'calm', c.k < 0.4);
    const top = snackCounterTop(c);
    const covered = c.k >= 0.6;
    const oil = fryingPan(c, 0.5, 2);
    rainfall(c.fx, oil.x, top - 90, top, 90, c.t, top);
    if (!covered) oilSpatter(c.fx, oil.x, oil.y, c.t, 0.8);
    const lid = pathAt(c.k, [[0.35, aheadX(c, 4), top - 30], [0.6, oil.x, oil.y - 8]]);
    snackReachAt(c, { x: lid.x, y: lid.y - 8 }, 'front', bell(c.k, 0.2));
    stampProp(c.fx, snackProps.lid(c.art), lid.x, lid.y + 6, 0.5);
    if (covered) steamWisps(c.fx, oil.x + c.dir * 16, oil.y - 6, c.t, { n: 2, h: 24 });
    c.rig.lookAt(oil.x, oil.y);
    if (c.k < 0.4) c.say(pickFrom(c.r, row.lines!));
  },

  caubep(c, row) {
    snackReset(c, c.k > 0.8 ? 'happy' : 'calm');
    const top = snackCounterTop(c);
    const off = smooth(ramp(c.k, 0.55, 0.75));
    gasFlames(c.fx, aheadX(c, 48), top - 1, 30, c.t, 0.6 * (1 - off));
    const oil = fryingPan(c, 0.3 * (1 - off), 2);
    const lid = pathAt(c.k, [[0.2, aheadX(c, 4), top - 30], [0.45, oil.x, oil.y - 8]]);
    stampProp(c.fx, snackProps.lid(c.art), lid.x, lid.y + 6, 0.5);
    const hand = c.k < 0.5 ? { x: lid.x, y: lid.y - 8 } : { x: aheadX(c, 40), y: top + 22 };
    snackReachAt(c, hand, 'front', c.k < 0.8 ? bell(c.k, 0.2) : 1 - smooth(ramp(c.k, 0.8, 0.95)));
    c.rig.look(30, c.k < 0.8 ? 40 : 0);
    if (c.k > 0.8) c.say(pickFrom(c.r, row.lines!));
  },

  hamnong(c, row) {
    snackReset(c, 'sad');
    const oil = fryingPan(c, 0.9, 2);
    heatShimmer(c.fx, oil.x, oil.y - 10, 40, c.t);
    heatShimmer(c.fx, c.x, c.y - 165, 24, c.t);
    const collar = { x: aheadX(c, 8), y: c.y - 112 + 3 * Math.sin(10 * c.t) };
    snackReachAt(c, collar, 'front', envelope(c.k));
    sweatDrops(c.fx, browPoint(c).x - c.dir * 6, browPoint(c).y, c.t);
    if (c.k > 0.4) c.say(pickFrom(c.r, row.lines!));
  },

  ot(c, row) {
    const sneeze = c.k >= 0.62 && c.k < 0.82;
    snackReset(c, sneeze ? 'surprised' : 'calm', sneeze);
    fryingPan(c, 0.35, 2);
    const dish = sauceDish(c, 1);
    const shake = 2 * Math.sin(20 * c.t);
    const hand = snackReach(c, dish.x + shake, dish.y - 26, 'front', envelope(c.k));
    stampProp(c.fx, snackProps.shaker(c.art), hand.x, hand.y, 0.8, { ay: 0.5, rot: Math.PI * 0.9 * c.dir });
    if (c.k < 0.62) {
      fallingBits(c.fx, hand.x, hand.y + 8, dish.y, c.t, [CHILI], 6, 6, 1.2);
      const mouth = mouthPoint(c);
      for (let i = 0; i < 2; i++) disc(c.fx, lerp(hand.x, mouth.x, ((c.t * 0.7 + i / 2) % 1)), lerp(hand.y, mouth.y, ((c.t * 0.7 + i / 2) % 1)), 0.8, CHILI);
    }
    if (sneeze) {
      const brow = browPoint(c);
      surpriseRays(c.fx, brow.x, brow.y - 24);
      c.rig.look(30, 40);
      c.say(pickFrom(c.r, row.lines!));
    }
  },
};
