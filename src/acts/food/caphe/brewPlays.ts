// The coffee stall's brewing: the drip filter, grinding by hand and by
// machine, milk coffee, tasting, boiling water, salted cream, tapioca
// pearls, the morning's sock coffee, a sneaky strong sip and the new beans.

import { bell, lerp, outcomeLine, pickFrom, ramp, smooth, strokeLine } from '../../kit';
import type { ActFrame, Play } from '../../types';
import { aromaWisps, coffeeDrips, headMark, pour, puffs, shakeMarks } from '../foodEffects';
import { drawTexture, foodCounterTop, foodPose, heldTexturePoint, holdSized, reachArmAngle, reachPoint, relaxArm, strawToMouth } from '../foodKit';
import { foodProps } from '../foodProps';
import { COFFEE, MILK_COFFEE, coffeeGlass, gasBurner, phinOnGlass } from './gear';
import { capheProps } from './props';

const HOT_WATER = 0xdfeef7;
const GROUNDS = 0x4a2c1a;
const CONDENSED = 0xf6ecd0;
const SALT_CREAM = 0xfbf6e8;
const PEARL = 0x3c3a38;
const STRAW = 0xd9544d;
/** Above this the taste is right. */
const GOOD_TASTE = 0.3;

/** A point on the counter ahead of the cook. */
const onCounter = (c: ActFrame, d: number) => ({ x: c.x + c.dir * d, y: foodCounterTop(c) });

export const brewPlays: Record<string, Play> = {
  phin(c) {
    foodPose(c);
    const spot = onCounter(c, 32);
    const filter = phinOnGlass(c, spot.x, 0.8 * smooth(ramp(c.k, 0.15, 0.55)));
    const pouring = c.k > 0.1 && c.k < 0.55;
    const hand = reachPoint(c, 'front', { x: filter.x - c.dir * 16, y: filter.y - 14 }, bell(c.k));
    holdSized(c, pouring ? capheProps.kettleTilt(c.art) : capheProps.kettleUp(c.art), 22);
    relaxArm(c, 'back');
    if (pouring) pour(c.fx, hand.x + c.dir * 14, hand.y - 2, filter.x, filter.y + 2, HOT_WATER, 1.6, c.t);
    puffs(c.fx, filter.x, filter.y, c.t, { n: 2, h: 24, size: 2 });
    if (c.k > 0.15) coffeeDrips(c.fx, spot.x, spot.y - 18, spot.y - 4, c.t);
    c.rig.lookAt(filter.x, filter.y);
    c.rig.setMood('calm');
  },

  tapphin(c, row) {
    foodPose(c);
    const spot = onCounter(c, 32);
    const filter = phinOnGlass(c, spot.x, 0.3 + 0.3 * c.k);
    const tap = Math.max(0, Math.sin(8 * c.t));
    reachPoint(c, 'front', { x: filter.x, y: filter.y - 4 - 6 * tap }, bell(c.k));
    relaxArm(c, 'back');
    coffeeDrips(c.fx, spot.x, spot.y - 18, spot.y - 4, c.t, COFFEE, 0.8, 1);
    aromaWisps(c.fx, filter.x, filter.y - 4, c.t);
    c.rig.lookAt(filter.x, filter.y);
    c.rig.setMood(c.k > 0.6 ? 'sad' : 'calm');
    if (c.k > 0.6) c.say(pickFrom(c.r, row.lines!));
  },

  grind(c, row) {
    foodPose(c);
    const spot = onCounter(c, 30);
    drawTexture(c, capheProps.grinder(c.art), spot.x, spot.y, 18, 22, { ay: 1 });
    const a = 5 * c.t;
    const crank = { x: spot.x + c.dir * 2 + 7 * Math.cos(a), y: spot.y - 24 + 3 * Math.sin(a) };
    reachPoint(c, 'front', crank, bell(c.k));
    reachPoint(c, 'back', { x: spot.x - c.dir * 8, y: spot.y - 14 }, bell(c.k));
    for (let i = 0; i < 3; i++) c.fx.rect(spot.x - 3 + i * 3, spot.y - 3 - 3 * ((c.t * 2 + i / 3) % 1), 1, 1).fill({ color: GROUNDS });
    aromaWisps(c.fx, spot.x, spot.y - 26, c.t);
    c.rig.lookAt(spot.x, spot.y - 12);
    c.rig.setMood('calm');
    if (c.k > 0.7) c.say(pickFrom(c.r, row.lines!));
  },

  egrind(c) {
    foodPose(c);
    const spot = onCounter(c, 30);
    const running = c.k > 0.25 && c.k < 0.8;
    const jitter = running ? 1.2 * Math.sin(50 * c.t) : 0;
    drawTexture(c, capheProps.egrinder(c.art), spot.x + jitter, spot.y, 18, 29, { ay: 1 });
    reachPoint(c, 'front', { x: spot.x + jitter, y: spot.y - 18 }, bell(c.k));
    relaxArm(c, 'back');
    if (running) {
      shakeMarks(c.fx, spot.x, spot.y - 14, c.t);
      for (let i = 0; i < 3; i++) c.fx.rect(spot.x - 2 + i * 2, spot.y - 4 + ((c.t * 3 + i / 3) % 1) * 2, 1, 1).fill({ color: GROUNDS });
    }
    aromaWisps(c.fx, spot.x, spot.y - 30, c.t);
    c.rig.lookAt(spot.x, spot.y - 14);
    c.rig.setMood('calm');
  },

  bacxiu(c, row) {
    foodPose(c);
    const spot = onCounter(c, 32);
    const milk = smooth(ramp(c.k, 0.1, 0.6));
    coffeeGlass(c.fx, spot.x, spot.y, c.k > 0.5 ? MILK_COFFEE : COFFEE, 0.35 + 0.45 * milk);
    if (c.k < 0.6) {
      const hand = reachPoint(c, 'front', { x: spot.x - c.dir * 12, y: spot.y - 34 }, bell(c.k));
      holdSized(c, capheProps.milkcan(c.art), 14);
      c.rig.held.rotation += c.dir * 1.2 * smooth(ramp(c.k, 0.1, 0.2));
      if (c.k > 0.15) pour(c.fx, hand.x + c.dir * 6, hand.y, spot.x, spot.y - 12, CONDENSED, 1.4, c.t);
    } else {
      const a = 9 * c.t;
      const hand = reachPoint(c, 'front', { x: spot.x + 3 * Math.cos(a), y: spot.y - 24 }, bell(c.k));
      strokeLine(c.fx, [hand.x, hand.y, hand.x - c.dir * 1, hand.y + 16], 1.2, 0x8f9aa3);
    }
    relaxArm(c, 'back');
    c.rig.lookAt(spot.x, spot.y - 10);
    c.rig.setMood(c.k > 0.7 ? 'happy' : 'calm');
    if (c.k > 0.7) c.say(pickFrom(c.r, row.lines!));
  },

  taste(c, row) {
    foodPose(c);
    const up = smooth(ramp(c.k, 0.1, 0.3)) * (1 - smooth(ramp(c.k, 0.8, 0.95)));
    const hand = reachArmAngle(c, 'front', lerp(60, 135, up), bell(c.k));
    const cup = foodProps.drinkCup(c.art, MILK_COFFEE);
    holdSized(c, cup, 11);
    relaxArm(c, 'back');
    if (up > 0.9) strawToMouth(c, heldTexturePoint(c, hand, cup, 11, 24, 2), STRAW);
    if (c.k > 0.6) {
      const good = c.r > GOOD_TASTE;
      c.rig.setMood(good ? 'laugh' : 'sad', true);
      c.say(outcomeLine(c.r, GOOD_TASTE, row));
    } else c.rig.setMood('calm');
  },

  boil(c, row) {
    foodPose(c);
    const spot = onCounter(c, 34);
    const lifted = c.k >= 0.72;
    const burner = gasBurner(c.fx, spot.x, spot.y, c.t, !lifted);
    const boiling = c.k > 0.6 && c.k < 0.72;
    const kettle = lifted ? { x: spot.x - c.dir * 6, y: burner.y - 10 - 16 * smooth(ramp(c.k, 0.72, 0.85)) } : { x: spot.x + (boiling ? 0.8 * Math.sin(40 * c.t) : 0), y: burner.y };
    drawTexture(c, capheProps.kettleUp(c.art), kettle.x, kettle.y, 22, 19, { ay: 1 });
    puffs(c.fx, kettle.x + c.dir * 11, kettle.y - 14, c.t, { n: 3, h: 10 + 40 * ramp(c.k, 0.15, 0.7), size: 2.4 });
    if (boiling) shakeMarks(c.fx, kettle.x, kettle.y - 8, c.t);
    if (lifted) reachPoint(c, 'front', { x: kettle.x, y: kettle.y - 20 }, bell(c.k));
    else relaxArm(c, 'front');
    relaxArm(c, 'back');
    c.rig.lookAt(kettle.x, kettle.y - 8);
    c.rig.setMood(boiling ? 'surprised' : 'calm', boiling);
    if (boiling) c.say(pickFrom(c.r, row.lines!));
  },

  foam(c, row) {
    foodPose(c);
    const spot = onCounter(c, 32);
    coffeeGlass(c.fx, spot.x, spot.y, COFFEE, 0.6);
    const rise = ramp(c.k, 0.1, 0.8);
    c.fx.ellipse(spot.x, spot.y - 11 - 3 * rise, 6, 1 + 3 * rise).fill({ color: SALT_CREAM });
    const whisk = { x: spot.x + 2 * Math.sin(25 * c.t), y: spot.y - 24 };
    reachPoint(c, 'front', whisk, bell(c.k));
    holdSized(c, capheProps.frother(c.art), 7);
    relaxArm(c, 'back');
    shakeMarks(c.fx, spot.x, spot.y - 16, c.t);
    c.rig.lookAt(spot.x, spot.y - 12);
    c.rig.setMood(c.k > 0.7 ? 'happy' : 'calm');
    if (c.k > 0.7) c.say(pickFrom(c.r, row.lines!));
  },

  pearls(c) {
    foodPose(c);
    const spot = onCounter(c, 34);
    const burner = gasBurner(c.fx, spot.x, spot.y, c.t);
    c.fx.roundRect(spot.x - 12, burner.y - 14, 24, 14, 3).fill({ color: 0xd6dde3 }).stroke({ width: 0.8, color: 0x5a4632 });
    for (let i = 0; i < 6; i++) c.fx.circle(spot.x - 8 + i * 3.2, burner.y - 14 + Math.sin(3 * c.t + i) * 1.2, 1.4).fill({ color: PEARL });
    const a = 4 * c.t;
    reachPoint(c, 'front', { x: spot.x + 6 * Math.cos(a), y: burner.y - 30 + 2 * Math.sin(a) }, bell(c.k));
    holdSized(c, capheProps.ladle(c.art), 8);
    relaxArm(c, 'back');
    puffs(c.fx, spot.x, burner.y - 16, c.t, { n: 3, h: 34 });
    c.rig.lookAt(spot.x, burner.y - 14);
    c.rig.setMood('calm');
  },

  vot(c, row) {
    foodPose(c);
    const spot = onCounter(c, 34);
    c.fx.roundRect(spot.x - 13, spot.y - 16, 26, 16, 3).fill({ color: 0xd6dde3 }).stroke({ width: 0.8, color: 0x5a4632 });
    drawTexture(c, capheProps.sock(c.art), spot.x, spot.y - 14, 16, 26, { ay: 0.2 });
    const pouring = c.k > 0.12 && c.k < 0.85;
    const hand = reachPoint(c, 'front', { x: spot.x - c.dir * 16, y: spot.y - 40 }, bell(c.k));
    holdSized(c, pouring ? capheProps.kettleTilt(c.art) : capheProps.kettleUp(c.art), 22);
    reachPoint(c, 'back', { x: spot.x - c.dir * 6, y: spot.y - 24 }, bell(c.k));
    if (pouring) pour(c.fx, hand.x + c.dir * 14, hand.y - 2, spot.x, spot.y - 26, HOT_WATER, 1.6, c.t);
    coffeeDrips(c.fx, spot.x, spot.y - 8, spot.y - 2, c.t, COFFEE, 1.8, 2);
    puffs(c.fx, spot.x, spot.y - 20, c.t, { n: 3, h: 30 });
    c.rig.lookAt(spot.x, spot.y - 20);
    c.rig.setMood('calm');
    if (c.k > 0.6) c.say(pickFrom(c.r, row.lines!));
  },

  selfcup(c, row) {
    foodPose(c);
    const jolt = c.k >= 0.62;
    const up = smooth(ramp(c.k, 0.1, 0.25)) * (1 - smooth(ramp(c.k, 0.5, 0.62)));
    const hand = reachArmAngle(c, 'front', lerp(60, 135, up), bell(c.k));
    const cup = foodProps.drinkCup(c.art, COFFEE);
    holdSized(c, cup, 11);
    if (up > 0.9) strawToMouth(c, heldTexturePoint(c, hand, cup, 11, 24, 2), STRAW);
    if (jolt) {
      reachArmAngle(c, 'back', 150 + 30 * Math.sin(20 * c.t));
      headMark(c.fx, c, '!');
      const head = { x: c.x + c.dir * 4, y: c.y - 140 };
      for (let i = 0; i < 4; i++) {
        const a = 6 * c.t + (i * Math.PI) / 2;
        strokeLine(c.fx, [head.x + Math.cos(a) * 20, head.y + Math.sin(a) * 12, head.x + Math.cos(a) * 26, head.y + Math.sin(a) * 15], 1.4, 0x5a4632);
      }
      c.say(pickFrom(c.r, row.lines!));
    } else relaxArm(c, 'back');
    c.rig.setMood(jolt ? 'surprised' : 'calm', jolt);
  },

  sniff(c, row) {
    foodPose(c);
    const up = smooth(ramp(c.k, 0.1, 0.3)) * (1 - smooth(ramp(c.k, 0.85, 1)));
    const hand = reachArmAngle(c, 'front', lerp(70, 130, up), bell(c.k));
    holdSized(c, capheProps.beanbag(c.art), 14);
    relaxArm(c, 'back');
    aromaWisps(c.fx, hand.x, hand.y - 10, c.t);
    c.rig.setMood(c.k > 0.4 ? 'laugh' : 'happy', c.k > 0.4);
    if (c.k > 0.5) c.say(pickFrom(c.r, row.lines!));
  },
};
