// The fish-ball stall's work at the pan: dropping skewers in, turning and
// skimming them, shaking the oil off, the flame, the oil itself and the
// frying basket of the bigger stalls.

import { bell, disc, envelope, hash1, lerp, OIL, pathAt, pickFrom, ramp, smooth } from '../../kit';
import type { Play } from '../../types';
import { aheadX, mouthPoint, snackCounterTop, snackReach, snackReachAt, snackReset, stampProp } from '../snackKit';
import { snackProps } from '../snackProps';
import { gasFlames, oilBubbles, oilSpatter, smokePuffs, soundArcs, steamWisps, surpriseRays, twinkleCrosses } from '../snackStrokes';
import { chopsticks, fryingPan, holdSkewer, rawTrayAt } from './gear';

const GOLDEN = 0xd98d3a;
const BEEF = 0x8a4a32;
const DROP = 0xffd35a;
const CRUMB_DARK = 0x6a4a2a;

/** The skimmer held by its handle at `hand`, turned by rot; answers where its basket is. */
function skimmer(c: Parameters<Play>[0], hand: { x: number; y: number }, rot: number) {
  stampProp(c.fx, snackProps.spider(c.art), hand.x, hand.y, 0.5, { ay: 0.3, rot, flip: c.dir });
  return { x: hand.x - Math.sin(rot) * 23, y: hand.y + Math.cos(rot) * 23 };
}

export const fryingPlays: Record<string, Play> = {
  thaxien(c) {
    snackReset(c, 'calm');
    const tray = rawTrayAt(c);
    const fried = c.k >= 0.62;
    const oil = fryingPan(c, 0.5, fried ? 3 : 2);
    const hand = snackReachAt(
      c,
      pathAt(c.k, [[0.1, tray.x, tray.y - 4], [0.22, tray.x, tray.y - 4], [0.3, tray.x, tray.y - 26], [0.52, oil.x, oil.y - 34], [0.62, oil.x, oil.y - 14], [0.85, oil.x - c.dir * 10, oil.y - 30]]),
      'front',
      envelope(c.k, 0.1, 0.15),
    );
    if (c.k > 0.12 && !fried) holdSkewer(c, hand.x, hand.y, 'raw');
    if (fried) oilSpatter(c.fx, oil.x, oil.y, c.t, 1 - ramp(c.k, 0.62, 1));
    c.rig.lookAt(fried ? oil.x : hand.x, fried ? oil.y : hand.y);
  },

  traxien(c) {
    snackReset(c, 'calm');
    const oil = fryingPan(c, 0.8, 3);
    const turn = 6 * c.t;
    const hand = snackReach(c, oil.x - c.dir * 14 + 6 * Math.cos(turn), oil.y - 34 + 3 * Math.sin(turn), 'front', envelope(c.k));
    chopsticks(c, hand.x, hand.y, oil.x + 5 * Math.cos(turn), oil.y - 2);
    steamWisps(c.fx, oil.x, oil.y - 6, c.t, { h: 30 });
    c.rig.lookAt(oil.x, oil.y);
  },

  votrao(c) {
    snackReset(c, 'calm');
    const oil = fryingPan(c, 0.6, 1);
    const lift = smooth(ramp(c.k, 0.35, 0.55));
    const jiggle = c.k > 0.55 ? 2 * Math.sin(40 * c.t) : 0;
    const stir = c.k < 0.35 ? 8 * Math.sin(7 * c.t) : 0;
    const hand = snackReach(c, oil.x - c.dir * 18 + stir + jiggle, oil.y - 26 - 24 * lift, 'front', envelope(c.k));
    const basket = skimmer(c, hand, c.dir * (0.5 - 0.3 * lift));
    if (lift > 0) {
      for (let i = 0; i < 3; i++) disc(c.fx, basket.x + (i - 1) * 3.5, basket.y - 1.5 - (i % 2), 2.4, GOLDEN);
      if (c.k > 0.55) for (let i = 0; i < 2; i++) disc(c.fx, basket.x + (i - 0.5) * 4, lerp(basket.y, oil.y, (c.t * 2 + i / 2) % 1), 0.9, DROP);
    }
    c.rig.lookAt(basket.x, basket.y);
  },

  lacro(c) {
    snackReset(c, 'calm');
    fryingPan(c, 0.35, 2);
    const shake = 3 * Math.sin(22 * c.t);
    const w = envelope(c.k);
    const at = { x: aheadX(c, 20) + shake, y: c.y - 96 };
    snackReach(c, at.x + c.dir * 12, at.y, 'front', w);
    snackReach(c, at.x - c.dir * 12, at.y, 'back', w);
    if (w < 0.4) return;
    stampProp(c.fx, snackProps.colander(c.art), at.x, at.y + 12, 0.7, { flip: c.dir });
    for (let i = 0; i < 4; i++) disc(c.fx, at.x + (i - 1.5) * 6, at.y + 2 - 3 * Math.abs(Math.sin(22 * c.t + i)), 2.2, 0xf1e1c8);
    for (let i = 0; i < 3; i++) disc(c.fx, at.x + (i - 1) * 8, at.y + 14 + 20 * ((c.t * 1.6 + i / 3) % 1), 1, 0x9fd3ec);
    c.rig.lookAt(at.x, at.y);
  },

  xienca(c) {
    snackReset(c, 'calm');
    const tray = rawTrayAt(c);
    fryingPan(c, 0.35, 1);
    const w = envelope(c.k);
    const stick = snackReach(c, aheadX(c, 24), c.y - 104, 'back', w);
    const s = 4 * ramp(c.k, 0.05, 0.95);
    const n = Math.min(4, Math.floor(s));
    const p = s - n;
    const hand = snackReachAt(c, pathAt(p, [[0, stick.x, stick.y], [0.35, tray.x, tray.y - 2], [0.55, tray.x, tray.y - 10], [1, stick.x, stick.y - 4]]), 'front', w);
    c.fx.moveTo(stick.x, stick.y + 6).lineTo(stick.x + c.dir * 2, stick.y - 34).stroke({ width: 1.6, color: 0xc9a06a });
    for (let i = 0; i < n; i++) disc(c.fx, stick.x + c.dir * 0.4 * i, stick.y - 4 - 7 * i, 3, 0xf1e1c8);
    if (n < 4 && p > 0.4) disc(c.fx, hand.x, hand.y - 2, 3, 0xf1e1c8);
    c.rig.lookAt(hand.x, hand.y);
  },

  chinhlua(c) {
    snackReset(c, 'calm');
    const top = snackCounterTop(c);
    const heat = lerp(1.3, 0.5, smooth(ramp(c.k, 0.35, 0.7)));
    gasFlames(c.fx, aheadX(c, 48), top - 1, 30, c.t, heat);
    const oil = fryingPan(c, heat * 0.6, 2);
    if (heat > 1) smokePuffs(c.fx, oil.x, oil.y - 8, c.t, 4, 40);
    snackReach(c, aheadX(c, 40), top + 24, 'front', bell(c.k, 0.2));
    c.rig.look(30, 60);
  },

  lauchao(c) {
    snackReset(c, 'calm');
    const oil = fryingPan(c, 0.3, 0);
    const a = 3.5 * c.t;
    const hand = snackReach(c, oil.x + 30 * Math.cos(a), oil.y - 2 + 4 * Math.sin(a), 'front', envelope(c.k));
    stampProp(c.fx, snackProps.towel(c.art), hand.x, hand.y + 5, 0.6, { flip: c.dir });
    if (c.k > 0.4) twinkleCrosses(c.fx, oil.x, oil.y - 6, c.t, 0xffffff);
    c.rig.lookAt(oil.x, oil.y);
  },

  chamdau(c) {
    snackReset(c, 'calm');
    const tip = smooth(ramp(c.k, 0.3, 0.45)) * (1 - smooth(ramp(c.k, 0.75, 0.88)));
    const oil = fryingPan(c, 0.35 + 0.4 * ramp(c.k, 0.45, 0.8), 2);
    const w = envelope(c.k);
    const at = { x: oil.x - c.dir * 20, y: oil.y - 40 };
    snackReach(c, at.x, at.y, 'front', w);
    snackReach(c, at.x - c.dir * 10, at.y + 6, 'back', w);
    if (w < 0.4) return;
    const rot = c.dir * 1.6 * tip;
    stampProp(c.fx, snackProps.oilCan(c.art), at.x, at.y, 0.6, { ay: 0.5, rot, flip: c.dir });
    if (tip > 0.6) c.fx.moveTo(at.x + c.dir * 12, at.y - 4).quadraticCurveTo(at.x + c.dir * 18, at.y + 10, oil.x, oil.y).stroke({ width: 2, color: OIL, alpha: 0.95 });
    c.rig.lookAt(oil.x, oil.y);
  },

  gotvot(c) {
    snackReset(c, 'calm');
    const oil = fryingPan(c, 0.4, 2);
    const rim = { x: oil.x - c.dir * 30, y: oil.y - 2 };
    const beat = Math.max(0, Math.sin(8 * c.t));
    const hand = snackReach(c, rim.x - c.dir * 6, rim.y - 30 - 14 * beat, 'front', envelope(c.k));
    const basket = skimmer(c, hand, c.dir * 0.4);
    if (beat < 0.15) soundArcs(c.fx, rim.x, rim.y - 8, c.t, -c.dir);
    disc(c.fx, basket.x, basket.y + 6 + 10 * ((2 * c.t) % 1), 1, DROP);
    c.rig.lookAt(rim.x, rim.y);
  },

  votcan(c) {
    snackReset(c, 'calm');
    const oil = fryingPan(c, 0.35, 0);
    const sweep = smooth(ramp(c.k, 0.1, 0.65));
    const cup = { x: aheadX(c, 12), y: snackCounterTop(c) };
    stampProp(c.fx, snackProps.cup(c.art, 0), cup.x, cup.y, 0.8);
    const x = lerp(oil.x + c.dir * 24, oil.x - c.dir * 24, sweep);
    const hand = snackReachAt(c, pathAt(c.k, [[0.1, x, oil.y - 22], [0.65, x, oil.y - 22], [0.8, cup.x, cup.y - 40], [0.95, cup.x, cup.y - 40]]), 'front', envelope(c.k));
    skimmer(c, hand, c.dir * 0.5);
    for (let i = 0; i < 6; i++) {
      const cx = oil.x + (hash1(i + 90) - 0.5) * 44;
      if ((cx - x) * c.dir < 0 || c.k < 0.1) disc(c.fx, cx, oil.y + (hash1(i + 95) - 0.5) * 3, 1.1, CRUMB_DARK);
    }
    c.rig.lookAt(hand.x, hand.y + 20);
  },

  xepgia(c) {
    snackReset(c, 'calm');
    const oil = fryingPan(c, 0.45, 2);
    const cup = { x: aheadX(c, 14), y: snackCounterTop(c) };
    const standing = c.k > 0.7 ? 4 : 3;
    for (let i = 0; i < standing; i++) stampProp(c.fx, snackProps.skewer(c.art, 'fried'), cup.x + (i - 1.5) * 3, cup.y - 12, 0.6, { rot: (i - 1.5) * 0.12 });
    stampProp(c.fx, snackProps.cup(c.art, 0), cup.x, cup.y, 0.9);
    const hand = snackReachAt(c, pathAt(c.k, [[0.15, oil.x, oil.y - 18], [0.35, oil.x, oil.y - 40], [0.65, cup.x, cup.y - 50], [0.75, cup.x, cup.y - 44]]), 'front', envelope(c.k));
    if (c.k > 0.2 && c.k < 0.7) {
      holdSkewer(c, hand.x, hand.y, 'fried', 0, false);
      disc(c.fx, hand.x, hand.y + 6 + 14 * ((2 * c.t) % 1), 1, DROP);
    }
    c.rig.lookAt(hand.x, hand.y);
  },

  boivien(c) {
    snackReset(c, 'calm');
    const rolled = ramp(c.k, 0.4, 0.7);
    const oil = fryingPan(c, 0.5 + 0.5 * rolled, 2);
    const tip = smooth(ramp(c.k, 0.25, 0.45));
    const w = envelope(c.k);
    const at = { x: oil.x - c.dir * 22, y: oil.y - 30 };
    snackReach(c, at.x + c.dir * 8, at.y, 'front', w);
    snackReach(c, at.x - c.dir * 8, at.y + 2, 'back', w);
    if (w > 0.4) stampProp(c.fx, snackProps.dish(c.art, BEEF), at.x, at.y + 4, 1.1, { rot: c.dir * 0.7 * tip, flip: c.dir });
    for (let i = 0; i < 5; i++) {
      const p = ramp(c.k, 0.4 + i * 0.05, 0.55 + i * 0.05);
      if (p > 0) disc(c.fx, lerp(at.x, oil.x + (i - 2) * 5, p), lerp(at.y, oil.y - 1, p) - 6 * Math.sin(p * Math.PI), 2.4, BEEF);
    }
    if (rolled > 0) oilSpatter(c.fx, oil.x, oil.y, c.t, rolled);
    c.rig.lookAt(oil.x, oil.y);
  },

  gioichien(c) {
    snackReset(c, 'calm');
    const top = snackCounterTop(c);
    const fryer = { x: aheadX(c, 48), y: top };
    stampProp(c.fx, snackProps.deepFryer(c.art), fryer.x, fryer.y, 0.6, { flip: c.dir });
    const oilY = top - 28;
    const lift = smooth(ramp(c.k, 0.25, 0.5));
    const hung = c.k > 0.6;
    oilBubbles(c.fx, fryer.x, oilY, 24, 2, c.t, lerp(0.9, 0.2, ramp(c.k, 0.5, 1)));
    const basket = { x: fryer.x + (hung ? c.dir * 10 : 0), y: oilY + 8 - 22 * lift };
    snackReach(c, basket.x + c.dir * 18, basket.y - 6, 'front', bell(c.k, 0.2));
    stampProp(c.fx, snackProps.fryBasket(c.art), basket.x, basket.y, 0.6, { flip: c.dir });
    if (lift > 0.5) for (let i = 0; i < 3; i++) disc(c.fx, basket.x + (i - 1) * 7, lerp(basket.y, oilY, (c.t * 2 + i / 3) % 1), 1, DROP);
    c.rig.lookAt(basket.x, basket.y);
  },

  daubantrung(c, row) {
    const hit = c.k >= 0.3;
    snackReset(c, hit ? 'surprised' : 'calm', hit);
    const oil = fryingPan(c, 0.6, 2);
    const mouth = mouthPoint(c);
    const jerk = smooth(ramp(c.k, 0.3, 0.4));
    const hand = snackReach(c, lerp(oil.x - c.dir * 6, mouth.x + c.dir * 4, jerk), lerp(oil.y - 26, mouth.y + 4, jerk), 'front', envelope(c.k, 0.1, 0.15));
    if (!hit) holdSkewer(c, hand.x, hand.y, 'raw');
    if (hit) {
      oilSpatter(c.fx, oil.x, oil.y, c.t, 1.6 * (1 - ramp(c.k, 0.3, 0.8)));
      surpriseRays(c.fx, mouth.x, mouth.y - 44, 1 - ramp(c.k, 0.6, 0.9));
      steamWisps(c.fx, hand.x, hand.y - 4, c.t, { n: 1, h: 18, colour: 0x8d8983, size: 0.7 });
      c.say(pickFrom(c.r, row.lines!));
    }
    c.rig.lookAt(hit ? hand.x : oil.x, hit ? hand.y : oil.y);
  },
};
