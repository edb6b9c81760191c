// The corn stall's work with the ears and the counter: husking, cutting off
// the kernels, stacking and washing ears, a squirt of corn milk, counting
// cups, a kernel that jumps out, the lamp at dusk, a sneaky bite, the last
// of the butter and the noon heat.

import { disc, envelope, lerp, pathAt, pickFrom, ramp, smooth, strokeLine, WATER } from '../../kit';
import type { ActFrame, Play } from '../../types';
import { aheadX, browPoint, mouthPoint, snackCounterTop, snackReach, snackReachAt, snackReset, stampProp } from '../snackKit';
import { snackProps } from '../snackProps';
import { fallingBits, heatShimmer, steamWisps, surpriseRays, sweatDrops } from '../snackStrokes';
import { KERNELS, bapxaoBase, condimentJars, cornWok, kernelBasinAt, wokFlame } from './gear';

const HUSK = 0x8fbf5a;
const CORN_MILK = 0xfbf4d8;
const BULB = 0xfff3b0;

/** The counter with everything but the wok, for acts that work beside it. */
function sideGear(c: ActFrame): void {
  kernelBasinAt(c);
  condimentJars(c);
  wokFlame(c, 0.4);
  cornWok(c, 0, 0.3);
}

export const cornPlays: Record<string, Play> = {
  bocvo(c) {
    snackReset(c, 'calm');
    sideGear(c);
    const top = snackCounterTop(c);
    const w = envelope(c.k);
    const ear = snackReach(c, aheadX(c, 20), c.y - 104, 'back', w);
    const pull = (3 * c.k) % 1;
    const hand = snackReach(c, ear.x + c.dir * 4, ear.y - 16 + 26 * smooth(pull), 'front', w);
    const pulls = Math.min(3, Math.floor(3 * c.k));
    for (let i = 0; i < pulls; i++) c.fx.ellipse(aheadX(c, 30 + i * 5), top - 2, 8, 2).fill({ color: HUSK }).stroke({ width: 0.6, color: 0x4e8b46 });
    if (w > 0.3) stampProp(c.fx, snackProps.corn(c.art, c.k > 0.7), ear.x, ear.y + 14, 0.7, { rot: c.dir * 0.3 });
    if (c.k < 0.9) strokeLine(c.fx, [hand.x, hand.y, ear.x + c.dir * 3, ear.y - 14], 2.2, HUSK);
    c.rig.lookAt(ear.x, ear.y);
  },

  tachhat(c) {
    snackReset(c, 'calm');
    wokFlame(c, 0.4);
    cornWok(c, 0, 0.3);
    condimentJars(c);
    const basin = kernelBasinAt(c);
    const w = envelope(c.k);
    snackReach(c, basin.x - c.dir * 4, basin.y - 44, 'back', w);
    stampProp(c.fx, snackProps.corn(c.art, true), basin.x, basin.y, 0.7);
    const cut = (4 * ramp(c.k, 0.1, 0.9)) % 1;
    const hand = snackReach(c, basin.x + c.dir * 6, lerp(basin.y - 44, basin.y - 4, cut), 'front', w);
    stampProp(c.fx, snackProps.knife(c.art), hand.x, hand.y, 0.5, { ax: 0.2, ay: 0.5, rot: c.dir * 1.5, flip: c.dir });
    fallingBits(c.fx, basin.x + c.dir * 5, hand.y, basin.y, c.t, KERNELS, 5, 6);
    c.rig.lookAt(basin.x, basin.y - 20);
  },

  xepbap(c) {
    snackReset(c, 'calm');
    sideGear(c);
    const top = snackCounterTop(c);
    const spots = [-12, 0, 12, -6, 6].map((dx, i) => ({ x: aheadX(c, 22) + dx, y: top - (i < 3 ? 0 : 7) }));
    const s = 5 * ramp(c.k, 0.05, 0.95);
    const placed = Math.min(5, Math.floor(s));
    for (let i = 0; i < placed; i++) stampProp(c.fx, snackProps.corn(c.art, true), spots[i].x, spots[i].y, 0.55, { rot: Math.PI / 2, ay: 0.5 });
    if (placed < 5) {
      const to = spots[placed];
      const hand = snackReachAt(c, pathAt(s - placed, [[0, aheadX(c, 36), c.y - 96], [0.8, to.x, to.y - 8]]), 'front', envelope(c.k));
      stampProp(c.fx, snackProps.corn(c.art, true), hand.x, hand.y + 6, 0.55, { rot: Math.PI / 2, ay: 0.5 });
    }
    c.rig.lookAt(aheadX(c, 22), top - 6);
  },

  bamhat(c, row) {
    const squirt = c.k >= 0.42;
    snackReset(c, squirt ? (c.k > 0.6 ? 'laugh' : 'surprised') : 'calm', squirt);
    sideGear(c);
    const w = envelope(c.k);
    const ear = snackReach(c, aheadX(c, 22), c.y - 100, 'back', w);
    stampProp(c.fx, snackProps.corn(c.art, true), ear.x, ear.y + 14, 0.7, { rot: c.dir * 0.4 });
    snackReach(c, ear.x + c.dir * 3, ear.y - 2, 'front', w);
    const face = mouthPoint(c);
    if (squirt && c.k < 0.55) {
      const p = ramp(c.k, 0.42, 0.52);
      disc(c.fx, lerp(ear.x, face.x, p), lerp(ear.y, face.y - 8, p) - 10 * Math.sin(p * Math.PI), 1.4, CORN_MILK);
      surpriseRays(c.fx, face.x, face.y - 40);
    }
    if (c.k >= 0.52) disc(c.fx, face.x + c.dir * 2, face.y - 6, 1.3, CORN_MILK);
    if (squirt) c.say(pickFrom(c.r, row.lines!));
    c.rig.lookAt(ear.x, ear.y);
  },

  demly(c) {
    snackReset(c, 'calm', Math.sin(9 * c.t) > 0);
    sideGear(c);
    const top = snackCounterTop(c);
    const from = { x: aheadX(c, 18), y: top };
    const to = { x: aheadX(c, 34), y: top };
    const moved = Math.min(4, Math.floor(4 * ramp(c.k, 0.05, 0.95)));
    for (let i = 0; i < 5 - moved; i++) stampProp(c.fx, snackProps.paperCup(c.art, false), from.x, from.y - 3 * i, 0.8);
    for (let i = 0; i < moved; i++) stampProp(c.fx, snackProps.paperCup(c.art, false), to.x, to.y - 3 * i, 0.8);
    const p = (4 * ramp(c.k, 0.05, 0.95)) % 1;
    const hand = snackReachAt(c, pathAt(p, [[0, from.x, from.y - 30], [1, to.x, to.y - 30]]), 'front', envelope(c.k));
    c.rig.lookAt(hand.x, hand.y);
  },

  hatvang(c, row) {
    snackReset(c, c.k < 0.35 ? 'surprised' : 'calm', c.k < 0.35);
    sideGear(c);
    const top = snackCounterTop(c);
    const wok = { x: aheadX(c, 58), y: top - 13 };
    const landing = { x: aheadX(c, 30), y: top - 1 };
    const waste = { x: aheadX(c, 14), y: top };
    stampProp(c.fx, snackProps.cup(c.art, 0), waste.x, waste.y, 0.8);
    const jump = ramp(c.k, 0, 0.2);
    let kernel = { x: lerp(wok.x, landing.x, jump), y: lerp(wok.y, landing.y, jump) - 20 * Math.sin(jump * Math.PI) };
    const hand = snackReachAt(c, pathAt(c.k, [[0.3, landing.x, landing.y - 30], [0.5, landing.x, landing.y - 3], [0.75, waste.x, waste.y - 26]]), 'front', envelope(c.k));
    if (c.k > 0.5) kernel = { x: hand.x, y: hand.y + 2 };
    if (c.k < 0.78) disc(c.fx, kernel.x, kernel.y, 1.5, KERNELS[0]);
    c.rig.lookAt(kernel.x, kernel.y);
    if (c.k < 0.35) c.say(pickFrom(c.r, row.lines!));
  },

  ruabap(c) {
    snackReset(c, 'calm');
    wokFlame(c, 0.3);
    cornWok(c, 0, 0.3);
    condimentJars(c);
    const basin = kernelBasinAt(c);
    c.fx.ellipse(basin.x, basin.y + 3, 14, 2.4).fill({ color: WATER, alpha: 0.9 });
    const dip = Math.max(0, Math.sin(4 * c.t));
    const hand = snackReach(c, basin.x, basin.y - 40 + 26 * dip, 'front', envelope(c.k));
    stampProp(c.fx, snackProps.corn(c.art, true), hand.x, hand.y + 28, 0.6);
    if (dip > 0.85) for (let i = 0; i < 4; i++) disc(c.fx, basin.x + (i - 1.5) * 6, basin.y - 6 - 6 * Math.abs(Math.sin(4 * c.t * 3 + i)), 1.1, WATER);
    c.rig.lookAt(basin.x, basin.y);
  },

  treoden(c) {
    snackReset(c, c.k > 0.45 ? 'happy' : 'calm');
    bapxaoBase(c);
    const bulb = { x: aheadX(c, 30), y: snackCounterTop(c) - 120 };
    strokeLine(c.fx, [bulb.x, bulb.y - 60, bulb.x, bulb.y - 6], 1, 0x3c3a38);
    if (c.k > 0.45) c.fx.circle(bulb.x, bulb.y, 22).fill({ color: BULB, alpha: 0.25 });
    c.fx.circle(bulb.x, bulb.y, 5).fill({ color: c.k > 0.45 ? BULB : 0xe6e1d8 }).stroke({ width: 0.8, color: 0x5a4632 });
    snackReach(c, bulb.x, bulb.y + 4, 'front', envelope(c.k, 0.3, 0.25));
    c.rig.lookAt(bulb.x, bulb.y);
  },

  anvung(c, row) {
    snackReset(c, c.k > 0.55 ? 'laugh' : 'calm', c.k > 0.55);
    sideGear(c);
    if (c.k < 0.4) c.rig.look(Math.sin(8 * c.k * Math.PI) > 0 ? 120 : -120, -6);
    const corn = { x: aheadX(c, 58), y: snackCounterTop(c) - 13 };
    const mouth = mouthPoint(c);
    const hand = snackReachAt(c, pathAt(c.k, [[0.3, corn.x, corn.y - 18], [0.4, corn.x, corn.y - 6], [0.55, mouth.x + c.dir * 4, mouth.y + 2], [0.75, mouth.x + c.dir * 6, mouth.y + 8]]), 'front', envelope(c.k));
    if (c.k > 0.4 && c.k < 0.55) for (let i = 0; i < 3; i++) disc(c.fx, hand.x + (i - 1) * 2, hand.y - 2, 1.2, KERNELS[0]);
    if (c.k > 0.6) c.say(pickFrom(c.r, row.lines!));
  },

  vetbo(c, row) {
    snackReset(c, 'sad');
    sideGear(c);
    const w = envelope(c.k);
    const tub = snackReach(c, aheadX(c, 20), c.y - 100, 'back', w);
    stampProp(c.fx, snackProps.butter(c.art), tub.x, tub.y + 6, 0.8, { rot: c.dir * 0.6 });
    const a = 8 * c.t;
    const hand = snackReach(c, tub.x + 5 * Math.cos(a), tub.y - 4 + 2 * Math.sin(a), 'front', w);
    stampProp(c.fx, snackProps.spoon(c.art), hand.x, hand.y, 0.7, { ay: 0.3, rot: c.dir * 0.9, flip: c.dir });
    c.rig.lookAt(tub.x, tub.y);
    if (c.k > 0.6) c.say(pickFrom(c.r, row.lines!));
  },

  trua(c, row) {
    snackReset(c, 'sad');
    kernelBasinAt(c);
    condimentJars(c);
    wokFlame(c, 0.6);
    const corn = cornWok(c, 0, 0.8);
    steamWisps(c.fx, corn.x, corn.y - 4, c.t, { n: 3, h: 30 });
    heatShimmer(c.fx, corn.x, corn.y - 16, 40, c.t);
    heatShimmer(c.fx, c.x, c.y - 165, 24, c.t);
    snackReach(c, aheadX(c, 8), c.y - 112 + 3 * Math.sin(10 * c.t), 'front', envelope(c.k));
    const brow = browPoint(c);
    sweatDrops(c.fx, brow.x - c.dir * 6, brow.y, c.t);
    if (c.k > 0.4) c.say(pickFrom(c.r, row.lines!));
  },
};
