// The rice-paper salad stall's comic and daily moments: the chili bite, the
// glove, the rubber band, the shrimp salt's sneeze, a stuck lid, the flies,
// covering the rice paper from the rain, closing up and a sneaky pinch.

import { disc, envelope, lerp, pathAt, pickFrom, ramp, smooth, strokeLine } from '../../kit';
import type { Play } from '../../types';
import { aheadX, browPoint, mouthPoint, snackCounterTop, snackReach, snackReachAt, snackReset, stampProp } from '../snackKit';
import { snackProps } from '../snackProps';
import { buzzingFly, fallingBits, plasticGlove, rainfall, surpriseRays, sweatDrops, twinkleCrosses } from '../snackStrokes';
import { SALAD, SHRIMP_SALT, condimentRow, jarSpot, jarTexture, mixingBowl, saladBag, saladCounter, sheetStackAt } from './gear';

const FLUSH = 0xe8796a;
const BAND = 0xd9544d;

export const lifePlays: Record<string, Play> = {
  nemcay(c, row) {
    const burning = c.k >= 0.45;
    snackReset(c, burning ? 'surprised' : 'calm', burning);
    const bowl = saladCounter(c);
    const mouth = mouthPoint(c);
    const lift = smooth(ramp(c.k, 0.1, 0.35));
    const hand = burning
      ? snackReach(c, mouth.x + c.dir * 10, mouth.y + 2 * Math.sin(16 * c.t), 'front', envelope(c.k))
      : snackReach(c, lerp(bowl.x, mouth.x + c.dir * 8, lift), lerp(bowl.y - 24, mouth.y + 8, lift), 'front', envelope(c.k));
    if (!burning) {
      strokeLine(c.fx, [hand.x, hand.y, hand.x - c.dir * 12, hand.y + 14], 1.2, 0xc9a06a);
      strokeLine(c.fx, [hand.x - c.dir * 12, hand.y + 14, hand.x - c.dir * 11, hand.y + 20], 1.6, SALAD[1]);
    } else {
      const brow = browPoint(c);
      sweatDrops(c.fx, brow.x - c.dir * 6, brow.y, c.t);
      disc(c.fx, mouth.x - c.dir * 2, mouth.y - 8, 3, FLUSH, 0.6);
      for (let i = 0; i < 3; i++) strokeLine(c.fx, [mouth.x + c.dir * 4, mouth.y + i * 2 - 2, mouth.x + c.dir * 10, mouth.y + i * 3 - 3], 1, 0xe07a4a, 0.8);
      c.say(pickFrom(c.r, row.lines!));
    }
  },

  deogang(c) {
    snackReset(c, 'calm');
    saladCounter(c);
    const w = envelope(c.k);
    const front = snackReach(c, aheadX(c, 22), c.y - 106, 'front', w);
    const pull = smooth(ramp(c.k, 0.15, 0.6));
    const back = snackReach(c, front.x - c.dir * (4 + 12 * pull), front.y - 2 * pull, 'back', w);
    if (c.k > 0.15) plasticGlove(c.fx, lerp(back.x, front.x, 0.5 + 0.5 * pull), front.y, c.dir);
    if (c.k >= 0.6 && c.k < 0.72) for (let i = 0; i < 3; i++) strokeLine(c.fx, [front.x - c.dir * 4, front.y - 6 - i * 3, front.x - c.dir * 9, front.y - 9 - i * 4], 1, 0x5a4632);
    if (c.k > 0.6) twinkleCrosses(c.fx, front.x, front.y - 4, c.t, 0xffffff);
    c.rig.lookAt(front.x, front.y);
  },

  cotthun(c, row) {
    const snapped = c.k >= 0.55;
    snackReset(c, snapped ? (c.k > 0.8 ? 'laugh' : 'surprised') : 'calm', snapped);
    saladCounter(c);
    const w = envelope(c.k);
    const neck = { x: aheadX(c, 24), y: c.y - 108 };
    saladBag(c, neck.x, neck.y + 16);
    const twist = Math.sin(10 * c.t);
    const hand = snackReach(c, neck.x + c.dir * (snapped ? 10 : 3) + (snapped ? 0 : 2 * twist), neck.y - (snapped ? 6 : 0), 'front', w);
    snackReach(c, neck.x - c.dir * 3, neck.y + 4, 'back', w);
    c.fx.ellipse(neck.x, neck.y, 4, 1.6).stroke({ width: 1.1, color: BAND });
    if (snapped && c.k < 0.8) surpriseRays(c.fx, hand.x, hand.y - 8, 1 - ramp(c.k, 0.6, 0.8));
    if (snapped) c.say(pickFrom(c.r, row.lines!));
    c.rig.lookAt(neck.x, neck.y);
  },

  hatxi(c, row) {
    const sneeze = c.k >= 0.55 && c.k < 0.8;
    snackReset(c, sneeze ? 'surprised' : 'calm', sneeze);
    saladCounter(c, 3);
    const mouth = mouthPoint(c);
    const spot = jarSpot(c, 3);
    const lift = smooth(ramp(c.k, 0.1, 0.35)) * (1 - smooth(ramp(c.k, 0.85, 1)));
    const jar = snackReach(c, lerp(spot.x, mouth.x + c.dir * 8, lift), lerp(spot.y - 12, mouth.y + 12, lift), 'front', Math.max(lift, 0.2));
    stampProp(c.fx, jarTexture(c, 3), jar.x, jar.y + 12, 0.6);
    if (c.k > 0.3 && c.k < 0.6) for (let i = 0; i < 3; i++) disc(c.fx, jar.x + (i - 1) * 3, jar.y - 4 - 10 * ((c.t * 2 + i / 3) % 1), 0.9, SHRIMP_SALT);
    if (sneeze) {
      surpriseRays(c.fx, mouth.x, mouth.y - 40);
      fallingBits(c.fx, jar.x, jar.y - 8, jar.y + 20, c.t, [SHRIMP_SALT], 8, 24);
      c.say(pickFrom(c.r, row.lines!));
    }
  },

  vannap(c, row) {
    const straining = c.k >= 0.2 && c.k < 0.7;
    const open = c.k >= 0.7;
    snackReset(c, straining ? 'angry' : open ? 'laugh' : 'calm', open);
    sheetStackAt(c);
    condimentRow(c, 0);
    mixingBowl(c);
    const w = envelope(c.k);
    const shake = straining ? 1.2 * Math.sin(40 * c.t) : 0;
    const jar = snackReach(c, aheadX(c, 20) + shake, c.y - 100, 'back', w);
    stampProp(c.fx, jarTexture(c, 0), jar.x, jar.y + 12, 0.6);
    const lidUp = open ? 8 * smooth(ramp(c.k, 0.7, 0.8)) : 0;
    const hand = snackReach(c, jar.x + shake, jar.y - 6 - lidUp, 'front', w);
    c.fx.rect(hand.x - 6, hand.y - 2, 12, 3).fill({ color: 0xd9544d }).stroke({ width: 0.6, color: 0x5a4632 });
    if (straining) sweatDrops(c.fx, browPoint(c).x - c.dir * 6, browPoint(c).y, c.t);
    if (open && c.k < 0.85) for (let i = 0; i < 3; i++) disc(c.fx, jar.x + (i - 1) * 4, jar.y - 6 - 12 * ramp(c.k, 0.7, 0.85) + 4 * i, 1.2, 0xb5482c);
    if (c.k > 0.45) c.say(pickFrom(c.r, row.lines!));
    c.rig.lookAt(jar.x, jar.y);
  },

  duoiruoi(c, row) {
    const swatting = Math.abs(c.k - 0.4) < 0.05 || Math.abs(c.k - 0.65) < 0.05;
    snackReset(c, c.k > 0.35 && c.k < 0.75 ? 'angry' : 'calm', swatting);
    const bowl = saladCounter(c);
    const gone = ramp(c.k, 0.7, 1);
    const fly = buzzingFly(c.fx, bowl.x + c.dir * 40 * gone, bowl.y - 16 - 90 * gone, c.t);
    const swing = Math.max(1 - Math.abs(c.k - 0.4) / 0.06, 1 - Math.abs(c.k - 0.65) / 0.06, 0);
    const hand = snackReach(c, lerp(bowl.x - c.dir * 16, fly.x, swing), lerp(bowl.y - 40, fly.y, swing), 'front', envelope(c.k));
    plasticGlove(c.fx, hand.x, hand.y, c.dir);
    c.rig.lookAt(fly.x, fly.y);
    if (c.k > 0.4) c.say(pickFrom(c.r, row.lines!));
  },

  chenilon(c, row) {
    snackReset(c, c.k < 0.7 ? 'surprised' : 'calm', c.k < 0.3);
    const stack = sheetStackAt(c);
    condimentRow(c);
    mixingBowl(c);
    const top = snackCounterTop(c);
    rainfall(c.fx, aheadX(c, 30), top - 90, top, 100, c.t, top);
    const spread = smooth(ramp(c.k, 0.2, 0.7));
    const w = envelope(c.k);
    const left = stack.x - 22;
    const right = lerp(left + 4, stack.x + 22, spread);
    c.fx.moveTo(left, stack.y - 4).lineTo(right, stack.y - 6).lineTo(right, top - 1).lineTo(left, top - 1).closePath().fill({ color: 0xdfeef7, alpha: 0.55 }).stroke({ width: 0.8, color: 0x7fa3b8 });
    snackReach(c, right, stack.y - 8, 'front', w);
    snackReach(c, left + 4, stack.y - 8, 'back', w);
    c.rig.lookAt(stack.x, stack.y);
    if (c.k < 0.3) c.say(pickFrom(c.r, row.lines!));
  },

  dontoi(c, row) {
    snackReset(c, c.k > 0.8 ? 'happy' : 'calm');
    sheetStackAt(c);
    condimentRow(c);
    const bowl = mixingBowl(c);
    const a = 5 * c.t;
    const hand = snackReach(c, bowl.x + 14 * Math.cos(a), bowl.y + 2 * Math.sin(a), 'front', envelope(c.k));
    stampProp(c.fx, snackProps.towel(c.art), hand.x, hand.y + 6, 0.6, { flip: c.dir });
    if (c.k > 0.5) twinkleCrosses(c.fx, bowl.x, bowl.y - 6, c.t, 0xffffff);
    c.rig.lookAt(bowl.x, bowl.y);
    if (c.k > 0.8) c.say(pickFrom(c.r, row.lines!));
  },

  anvung(c, row) {
    snackReset(c, c.k > 0.55 ? 'laugh' : 'calm', c.k > 0.55);
    const bowl = saladCounter(c);
    if (c.k < 0.4) c.rig.look(Math.sin(8 * c.k * Math.PI) > 0 ? 120 : -120, -6);
    const mouth = mouthPoint(c);
    const hand = snackReachAt(c, pathAt(c.k, [[0.3, bowl.x, bowl.y - 18], [0.4, bowl.x, bowl.y - 6], [0.55, mouth.x + c.dir * 4, mouth.y + 2], [0.75, mouth.x + c.dir * 6, mouth.y + 8]]), 'front', envelope(c.k));
    plasticGlove(c.fx, hand.x, hand.y, c.dir);
    if (c.k > 0.4 && c.k < 0.55) disc(c.fx, hand.x, hand.y - 2, 1.8, SALAD[1]);
    if (c.k > 0.6) c.say(pickFrom(c.r, row.lines!));
  },
};
