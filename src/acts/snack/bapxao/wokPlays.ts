// The corn stall's work at the wok: stirring and tossing, butter, shallots,
// shrimp and salt, cleaning the wok, calling with the spatula, the flame
// and covering it from the rain.

import { bell, disc, envelope, lerp, pathAt, pickFrom, ramp, smooth, strokeLine } from '../../kit';
import type { Play } from '../../types';
import { aheadX, mouthPoint, snackCounterTop, snackReach, snackReachAt, snackReset, stampProp } from '../snackKit';
import { snackProps } from '../snackProps';
import { fallingBits, oilSpatter, rainfall, smokePuffs, soundArcs, steamWisps, surpriseRays, twinkleCrosses } from '../snackStrokes';
import { KERNELS, SHALLOTS, SHRIMP, condimentJars, cornWok, holdSpatula, kernelBasinAt, wokFlame } from './gear';

const BUTTER = 0xf6e08a;
const BURNT = 0x4a3a2a;
const ONION = 0x6aa84f;
const FLARE = 0xffa640;

export const wokPlays: Record<string, Play> = {
  daochao(c) {
    snackReset(c, 'calm');
    kernelBasinAt(c);
    condimentJars(c);
    wokFlame(c, 0.7);
    const corn = cornWok(c, 3, 0.6);
    const a = 6 * c.t;
    const hand = snackReach(c, corn.x - c.dir * 10 + 10 * Math.cos(a), corn.y - 30 + 3 * Math.sin(a), 'front', envelope(c.k));
    holdSpatula(c, hand.x, hand.y, 0.3 + 0.2 * Math.cos(a));
    c.rig.lookAt(corn.x, corn.y);
  },

  tungchao(c) {
    const middle = c.k > 0.3 && c.k < 0.7;
    snackReset(c, middle ? 'laugh' : 'calm', middle);
    kernelBasinAt(c);
    condimentJars(c);
    wokFlame(c, 1.1);
    const w = envelope(c.k);
    const lift = 10 * w * Math.max(0, Math.sin(7 * c.t));
    const corn = cornWok(c, 0, 0.5, lift, 0.12 * Math.sin(7 * c.t) * w);
    snackReach(c, aheadX(c, 24), snackCounterTop(c) - 12 - lift, 'front', w);
    for (let i = 0; i < 8; i++) {
      const p = (1.4 * c.t + i / 8) % 1;
      disc(c.fx, corn.x + (i - 3.5) * 3 + c.dir * 6 * Math.sin(p * Math.PI), corn.y - 30 * Math.sin(p * Math.PI), 1.4, KERNELS[i % 3]);
    }
    c.rig.lookAt(corn.x, corn.y - 16);
  },

  rachanh(c) {
    snackReset(c, 'calm');
    kernelBasinAt(c);
    const [jar] = condimentJars(c);
    wokFlame(c, 0.5);
    const corn = cornWok(c, 0, 0.4);
    const s = 2 * ramp(c.k, 0.05, 0.95);
    const p = s % 1;
    const hand = snackReachAt(c, pathAt(p, [[0, jar.x, jar.y - 4], [0.3, jar.x, jar.y - 14], [0.7, corn.x, corn.y - 26], [1, corn.x, corn.y - 26]]), 'front', envelope(c.k));
    stampProp(c.fx, snackProps.spoon(c.art), hand.x, hand.y, 0.7, { ay: 0.3, rot: c.dir * (p > 0.7 ? 1.4 : 0.4), flip: c.dir });
    if (p > 0.7) fallingBits(c.fx, hand.x, hand.y + 10, corn.y, c.t, SHALLOTS, 6, 10);
    c.rig.lookAt(hand.x, hand.y);
  },

  chobo(c) {
    snackReset(c, 'calm');
    kernelBasinAt(c);
    condimentJars(c);
    wokFlame(c, 0.7);
    const corn = cornWok(c, 0, 0.3 + 0.5 * ramp(c.k, 0.55, 0.95));
    const tub = { x: aheadX(c, 26), y: snackCounterTop(c) };
    stampProp(c.fx, snackProps.butter(c.art), tub.x, tub.y, 0.8);
    const hand = snackReachAt(c, pathAt(c.k, [[0.1, tub.x, tub.y - 10], [0.3, tub.x, tub.y - 20], [0.5, corn.x, corn.y - 24], [0.6, corn.x, corn.y - 24]]), 'front', envelope(c.k));
    stampProp(c.fx, snackProps.spoon(c.art), hand.x, hand.y, 0.7, { ay: 0.3, rot: c.dir * 0.6, flip: c.dir });
    if (c.k < 0.5 && c.k > 0.2) disc(c.fx, hand.x - c.dir * 6, hand.y + 14, 2.4, BUTTER);
    const melt = ramp(c.k, 0.55, 0.95);
    if (melt > 0) {
      c.fx.ellipse(corn.x, corn.y + 1, 4 + 12 * melt, 1.5 + 1.5 * melt).fill({ color: BUTTER, alpha: 0.8 });
      soundArcs(c.fx, corn.x + c.dir * 20, corn.y - 8, c.t, c.dir);
    }
    c.rig.lookAt(corn.x, corn.y);
  },

  mucly(c) {
    snackReset(c, 'calm');
    kernelBasinAt(c);
    condimentJars(c);
    wokFlame(c, 0.4);
    const corn = cornWok(c, 0, 0.4);
    const cup = { x: aheadX(c, 22), y: snackCounterTop(c) };
    stampProp(c.fx, snackProps.paperCup(c.art, c.k > 0.55), cup.x, cup.y, 0.9);
    const hand = snackReachAt(c, pathAt(c.k, [[0.1, corn.x, corn.y - 20], [0.3, corn.x, corn.y - 12], [0.45, cup.x, cup.y - 50], [0.55, cup.x, cup.y - 44]]), 'front', envelope(c.k));
    const blade = holdSpatula(c, hand.x, hand.y, c.k > 0.45 ? 1.2 : 0.5);
    if (c.k > 0.3 && c.k < 0.5) disc(c.fx, blade.x, blade.y - 2, 2.6, KERNELS[0]);
    if (c.k > 0.45 && c.k < 0.58) fallingBits(c.fx, blade.x, blade.y, cup.y - 22, c.t, KERNELS, 6, 8);
    c.rig.lookAt(cup.x, cup.y - 10);
  },

  khetep(c) {
    snackReset(c, 'calm');
    kernelBasinAt(c);
    const [, jar] = condimentJars(c);
    wokFlame(c, 0.5);
    const corn = cornWok(c, 0, 0.4);
    const landed = Math.min(5, Math.floor(5 * ramp(c.k, 0.55, 0.9)));
    for (let i = 0; i < landed; i++) disc(c.fx, corn.x + (i - 2) * 5, corn.y - 2 - (i % 2), 1.6, SHRIMP);
    const hand = snackReachAt(c, pathAt(c.k, [[0.1, jar.x, jar.y], [0.4, jar.x, jar.y + 4], [0.55, corn.x, corn.y - 22]]), 'front', envelope(c.k));
    if (c.k < 0.45) for (let i = 0; i < 2; i++) disc(c.fx, hand.x + (i - 0.5) * 3, hand.y + 5, 1.3, SHRIMP);
    if (c.k > 0.5 && c.k < 0.65) fallingBits(c.fx, hand.x, hand.y + 6, corn.y, c.t, [SHRIMP], 4, 6);
    c.rig.lookAt(hand.x, hand.y);
  },

  nemmuoi(c) {
    snackReset(c, 'calm');
    kernelBasinAt(c);
    condimentJars(c);
    wokFlame(c, 0.5);
    const corn = cornWok(c, 0, 0.4);
    const hand = snackReach(c, corn.x + 3 * Math.sin(20 * c.t), corn.y - 34, 'front', envelope(c.k));
    stampProp(c.fx, snackProps.shaker(c.art), hand.x, hand.y, 0.9, { ay: 0.5, rot: Math.PI });
    if (envelope(c.k) > 0.7) fallingBits(c.fx, hand.x, hand.y + 10, corn.y, c.t, [0xffffff], 8, 6, 1.1);
    c.rig.lookAt(corn.x, corn.y);
  },

  lauchao(c) {
    snackReset(c, 'calm');
    kernelBasinAt(c);
    condimentJars(c);
    const x = aheadX(c, 58);
    const top = snackCounterTop(c);
    stampProp(c.fx, snackProps.wok(c.art), x, top, 0.5, { ax: 83 / 132, flip: c.dir });
    const a = 5 * c.t;
    const hand = snackReach(c, x + 14 * Math.cos(a), top - 14 + 3 * Math.sin(a), 'front', envelope(c.k));
    c.fx.roundRect(hand.x - 5, hand.y - 2, 10, 7, 2).fill({ color: 0xffffff }).stroke({ width: 0.8, color: 0xb9c6cf });
    if (c.k > 0.5) twinkleCrosses(c.fx, x, top - 14, c.t, 0xffffff);
    c.rig.lookAt(x, top - 10);
  },

  caochao(c) {
    snackReset(c, 'angry');
    kernelBasinAt(c);
    condimentJars(c);
    const x = aheadX(c, 58);
    const top = snackCounterTop(c);
    stampProp(c.fx, snackProps.wok(c.art), x, top, 0.5, { ax: 83 / 132, flip: c.dir });
    const scrape = Math.sin(16 * c.t);
    const hand = snackReach(c, x + 12 * scrape - c.dir * 10, top - 36, 'front', envelope(c.k));
    const blade = holdSpatula(c, hand.x, hand.y, 0.5);
    soundArcs(c.fx, blade.x, blade.y - 4, c.t, -c.dir);
    for (let i = 0; i < 3; i++) disc(c.fx, blade.x + (i - 1) * 4, blade.y - 4 - 8 * ((c.t * 3 + i / 3) % 1), 1.2, BURNT);
    c.rig.lookAt(x, top - 12);
  },

  gova(c, row) {
    snackReset(c, 'laugh', Math.sin(12 * c.t) > 0);
    kernelBasinAt(c);
    condimentJars(c);
    wokFlame(c, 0.5);
    const corn = cornWok(c, 0, 0.4);
    const rim = { x: corn.x - c.dir * 30, y: corn.y - 2 };
    const beat = Math.max(0, Math.sin(9 * c.t));
    const hand = snackReach(c, rim.x, rim.y - 34 - 12 * beat, 'front', envelope(c.k));
    holdSpatula(c, hand.x, hand.y, 0.2);
    if (beat < 0.2) soundArcs(c.fx, rim.x, rim.y - 6, c.t, -c.dir);
    c.rig.look(160, -6);
    c.say(pickFrom(c.r, row.lines!));
  },

  hanhla(c) {
    snackReset(c, 'calm');
    kernelBasinAt(c);
    condimentJars(c);
    wokFlame(c, 0.5);
    const corn = cornWok(c, 0, 0.4);
    const w = envelope(c.k);
    const held = snackReach(c, corn.x - c.dir * 6, corn.y - 40, 'back', w);
    const snip = Math.sin(10 * c.t) > 0;
    const hand = snackReach(c, held.x + c.dir * 8, held.y + 6, 'front', w);
    strokeLine(c.fx, [held.x, held.y - 2, held.x + c.dir * 4, held.y + 12], 2, ONION);
    stampProp(c.fx, snackProps.scissors(c.art, snip), hand.x, hand.y, 0.5, { ax: 0.2, ay: 0.5, rot: c.dir * 1.4, flip: c.dir });
    fallingBits(c.fx, held.x + c.dir * 4, held.y + 14, corn.y, c.t, [ONION], 6, 6);
    c.rig.lookAt(held.x, held.y);
  },

  chinhlua(c) {
    snackReset(c, 'calm');
    kernelBasinAt(c);
    condimentJars(c);
    const up = c.r > 0.5;
    const turn = smooth(ramp(c.k, 0.35, 0.7));
    const heat = up ? lerp(0.4, 1.1, turn) : lerp(1.1, 0.4, turn);
    wokFlame(c, heat);
    cornWok(c, 0, 0.3 + 0.4 * heat);
    snackReach(c, aheadX(c, 46), snackCounterTop(c) + 24, 'front', bell(c.k, 0.2));
    c.rig.look(30, 60);
  },

  xaolon(c) {
    const flare = c.k > 0.4 && c.k < 0.65;
    snackReset(c, flare ? 'surprised' : 'calm', flare);
    kernelBasinAt(c);
    condimentJars(c);
    wokFlame(c, 1);
    const corn = cornWok(c, 7, 0.8);
    const a = 7 * c.t;
    const hand = snackReach(c, corn.x - c.dir * 10 + 12 * Math.cos(a), corn.y - 30 + 4 * Math.sin(a), 'front', envelope(c.k));
    holdSpatula(c, hand.x, hand.y, 0.3 + 0.2 * Math.cos(a));
    if (flare) {
      for (let i = 0; i < 4; i++) {
        const h = 14 + 8 * Math.sin(20 * c.t + i);
        c.fx.moveTo(corn.x + (i - 1.5) * 8 - 3, corn.y).quadraticCurveTo(corn.x + (i - 1.5) * 8, corn.y - h, corn.x + (i - 1.5) * 8 + 3, corn.y).fill({ color: FLARE, alpha: 0.85 });
      }
      smokePuffs(c.fx, corn.x, corn.y - 16, c.t, 4, 44);
    }
    c.rig.lookAt(corn.x, corn.y);
  },

  dayvung(c, row) {
    snackReset(c, c.k < 0.6 ? 'surprised' : 'calm', c.k < 0.3);
    kernelBasinAt(c);
    condimentJars(c);
    wokFlame(c, 0.5);
    const corn = cornWok(c, 0, 0.4);
    const top = snackCounterTop(c);
    rainfall(c.fx, corn.x, top - 90, top, 100, c.t, top);
    const lid = pathAt(c.k, [[0.3, aheadX(c, 6), top - 34], [0.55, corn.x, corn.y - 4]]);
    snackReachAt(c, { x: lid.x, y: lid.y - 8 }, 'front', bell(c.k, 0.2));
    stampProp(c.fx, snackProps.lid(c.art), lid.x, lid.y + 6, 0.55);
    if (c.k > 0.55) steamWisps(c.fx, corn.x + c.dir * 18, corn.y - 4, c.t, { n: 2, h: 20 });
    c.rig.lookAt(corn.x, corn.y);
    if (c.k < 0.3) c.say(pickFrom(c.r, row.lines!));
  },

  giotatlua(c, row) {
    const out = c.k > 0.15 && c.k < 0.62;
    snackReset(c, out ? 'angry' : 'calm', out && c.k < 0.35);
    kernelBasinAt(c);
    condimentJars(c);
    if (!out) wokFlame(c, c.k < 0.15 ? 0.6 * (1 - c.k / 0.15) : 0.6 * ramp(c.k, 0.62, 0.75));
    const corn = cornWok(c, 0, 0.3);
    const top = snackCounterTop(c);
    if (c.k < 0.3) for (let i = 0; i < 3; i++) strokeLine(c.fx, [corn.x - 40 + 30 * ramp(c.k, 0, 0.3), top - 20 + i * 6, corn.x - 20 + 40 * ramp(c.k, 0, 0.3), top - 22 + i * 6], 1.1, 0x9fb4c4, 0.8);
    if (out) {
      steamWisps(c.fx, corn.x, top - 4, c.t, { n: 1, h: 30, colour: 0x8d8983 });
      const hand = snackReach(c, corn.x - c.dir * 26, top - 6, 'front', envelope(c.k));
      c.fx.roundRect(hand.x - 2, hand.y - 3, 12, 6, 2).fill({ color: 0xd9544d }).stroke({ width: 0.8, color: 0x5a4632 });
      if (Math.sin(18 * c.t) > 0.6) oilSpatter(c.fx, hand.x + c.dir * 12, hand.y, c.t, 0, 0xffb040);
      if (c.k < 0.35) c.say(pickFrom(c.r, row.lines!));
    }
    c.rig.lookAt(corn.x, top);
  },

  nemthu(c, row) {
    const hot = c.k > 0.5 && c.k < 0.75;
    snackReset(c, hot ? 'surprised' : c.k >= 0.75 ? 'laugh' : 'calm', hot || c.k >= 0.75);
    kernelBasinAt(c);
    condimentJars(c);
    wokFlame(c, 0.5);
    const corn = cornWok(c, 0, 0.5);
    const mouth = mouthPoint(c);
    const hand = snackReachAt(c, pathAt(c.k, [[0.1, corn.x, corn.y - 14], [0.25, corn.x, corn.y - 24], [0.45, mouth.x + c.dir * 10, mouth.y + 8]]), 'front', envelope(c.k));
    stampProp(c.fx, snackProps.spoon(c.art), hand.x, hand.y, 0.7, { ay: 0.3, rot: -c.dir * 1.2, flip: c.dir });
    if (hot) {
      for (let i = 0; i < 3; i++) strokeLine(c.fx, [mouth.x + c.dir * 4, mouth.y + i * 2 - 2, mouth.x + c.dir * 10, mouth.y + i * 3 - 3], 1, 0x9fb4c4, 0.8);
      surpriseRays(c.fx, mouth.x, mouth.y - 40);
      c.say(pickFrom(c.r, row.lines!));
    }
    if (c.k >= 0.75) twinkleCrosses(c.fx, mouth.x, mouth.y - 30, c.t);
  },
};
