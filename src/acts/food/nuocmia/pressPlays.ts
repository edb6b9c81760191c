// The sugarcane-juice stall's work at the press: feeding stalks through,
// the second pass, a jam, oiling and wiping the press, the bagasse, the
// night's rinse, a test glass, skimming, kumquats and durian in the glass,
// and glasses of ice made ready.

import { bell, lerp, OIL, pickFrom, ramp, smooth, strokeLine } from '../../kit';
import type { ActFrame, Play } from '../../types';
import { aromaWisps, drinkGlass, grillSparks, headMark, iceCube, pour, puffs, starGlint } from '../foodEffects';
import { drawTexture, foodCounterTop, foodPose, holdSized, reachArmAngle, reachPoint, relaxArm, strawToMouth } from '../foodKit';
import { foodProps } from '../foodProps';
import { JUICE, caneStalk, crushedCane, feedGrip, juicePress, kumquatPiece } from './gear';
import { nuocmiaProps } from './props';

const WATER = 0xdfeef7;
const FOAM = 0xfbf8e6;
const DURIAN = 0xf2d46a;
const PALE_GREEN = 0xd8ecc0;
const STRAW = 0xd9544d;
const SUDS = 0xffffff;

const onCounter = (c: ActFrame, d: number) => ({ x: c.x + c.dir * d, y: foodCounterTop(c) });

export const pressPlays: Record<string, Play> = {
  press(c, row) {
    foodPose(c);
    const feed = ramp(c.k, 0.08, 0.92);
    const press = juicePress(c, 4 * c.t, c.k > 0.2, 0.8 * smooth(ramp(c.k, 0.2, 0.8)));
    const stalkEnd = press.slot.x - c.dir * (60 - 50 * feed);
    caneStalk(c.fx, stalkEnd - c.dir * 40, press.slot.x, press.slot.y, 4.4, 1);
    crushedCane(c.fx, press.outlet, c.dir, 30 * feed);
    feedGrip(c, press.slot, bell(c.k), 30 * (1 - feed));
    c.rig.lookAt(press.slot.x, press.slot.y);
    c.rig.setMood('calm');
    if (c.k > 0.7) c.say(pickFrom(c.r, row.lines!));
  },

  refold(c) {
    foodPose(c);
    const feed = ramp(c.k, 0.4, 0.95);
    const press = juicePress(c, c.k > 0.4 ? 4 * c.t : 0, c.k > 0.5, 0.5);
    const fold = smooth(ramp(c.k, 0.05, 0.35));
    const at = { x: lerp(press.outlet.x + c.dir * 20, press.slot.x - c.dir * 16, fold), y: press.slot.y - 6 * Math.sin(fold * Math.PI) };
    strokeLine(c.fx, [at.x - c.dir * 14 * (1 - 0.5 * fold), at.y, at.x + c.dir * 14 * (1 - feed), at.y + 2], 3, 0xe6dcb0);
    crushedCane(c.fx, press.outlet, c.dir, 24 * feed);
    feedGrip(c, { x: at.x, y: at.y }, bell(c.k), 30 - 20 * fold);
    c.rig.lookAt(at.x, at.y);
    c.rig.setMood('calm');
  },

  jam(c, row) {
    foodPose(c);
    const jammed = c.k >= 0.2 && c.k < 0.7;
    // Jammed, the wheel stays where it stopped and only trembles.
    const angle = jammed ? 4 * 0.2 * c.dur + 0.05 * Math.sin(40 * c.t) : 4 * c.t;
    const press = juicePress(c, angle, !jammed, 0.4);
    caneStalk(c.fx, press.slot.x - c.dir * 50, press.slot.x, press.slot.y, 4.4, 1);
    const tug = jammed ? 6 * Math.abs(Math.sin(6 * c.t)) : 0;
    feedGrip(c, press.slot, bell(c.k), 18 + tug);
    if (jammed) {
      headMark(c.fx, c, 'x');
      grillSparks(c.fx, press.slot.x, press.slot.y, c.t, 2, 3);
      c.say(pickFrom(c.r, row.lines!));
    }
    c.rig.lookAt(press.slot.x, press.slot.y);
    c.rig.setMood(jammed ? 'angry' : 'calm', jammed);
  },

  oil(c, row) {
    foodPose(c);
    const turning = c.k > 0.7;
    const press = juicePress(c, turning ? 4 * c.t : 0, false, 0.3);
    const hand = reachPoint(c, 'front', { x: press.slot.x - c.dir * 20, y: press.slot.y - 16 }, bell(c.k));
    holdSized(c, nuocmiaProps.oil(c.art), 20);
    relaxArm(c, 'back');
    if (c.k > 0.15 && c.k < 0.7) for (let i = 0; i < 2; i++) c.fx.circle(press.slot.x, lerp(hand.y - 4, press.slot.y, (c.t * 2 + i / 2) % 1), 1).fill({ color: OIL });
    c.rig.lookAt(press.slot.x, press.slot.y);
    c.rig.setMood('calm');
    if (turning) c.say(pickFrom(c.r, row.lines!));
  },

  wipemachine(c, row) {
    foodPose(c);
    const press = juicePress(c, 0, false, 0.2);
    const a = 5 * c.t;
    reachPoint(c, 'front', { x: press.slot.x + c.dir * 14 + 10 * Math.cos(a), y: press.slot.y + 6 * Math.sin(a) }, bell(c.k));
    holdSized(c, foodProps.foodRag(c.art, PALE_GREEN), 14);
    relaxArm(c, 'back');
    starGlint(c.fx, press.hub.x, press.hub.y - 8, c.t);
    starGlint(c.fx, press.slot.x, press.slot.y - 4, c.t + 0.6);
    c.rig.lookAt(press.slot.x, press.slot.y);
    c.rig.setMood('calm');
    if (c.k > 0.6) c.say(pickFrom(c.r, row.lines!));
  },

  bagasse(c) {
    foodPose(c);
    const press = juicePress(c, 0, false, 0.3);
    const heap = 1 - ramp(c.k, 0.1, 0.9);
    crushedCane(c.fx, press.outlet, c.dir, 30 * heap);
    const sack = onCounter(c, 18);
    c.fx.roundRect(sack.x - 9, sack.y - 18, 18, 18, 4).fill({ color: 0xe8dcc0 }).stroke({ width: 0.8, color: 0x5a4632 });
    const p = (3 * c.k) % 1;
    reachPoint(c, 'front', { x: lerp(press.outlet.x + c.dir * 10, sack.x, smooth(p)), y: lerp(press.outlet.y, sack.y - 20, smooth(p)) }, bell(c.k));
    reachPoint(c, 'back', { x: sack.x - c.dir * 6, y: sack.y - 16 }, bell(c.k));
    c.rig.lookAt(sack.x, sack.y - 10);
    c.rig.setMood('calm');
  },

  nightclean(c, row) {
    foodPose(c);
    const pouring = c.k < 0.5;
    const press = juicePress(c, 1.2 * c.t, false, 0);
    strokeLine(c.fx, [press.spout.x, press.spout.y, press.spout.x, press.spout.y + 6], 1.2, WATER);
    if (pouring) {
      const hand = reachPoint(c, 'front', { x: press.slot.x - c.dir * 18, y: press.slot.y - 20 }, bell(c.k));
      holdSized(c, nuocmiaProps.jugTilt(c.art), 22);
      pour(c.fx, hand.x + c.dir * 14, hand.y - 4, press.slot.x, press.slot.y, WATER, 1.8, c.t);
      puffs(c.fx, press.slot.x, press.slot.y - 4, c.t, { n: 2, h: 24, size: 2 });
    } else {
      reachPoint(c, 'front', { x: press.slot.x + 6 * Math.sin(10 * c.t), y: press.slot.y }, bell(c.k));
      holdSized(c, nuocmiaProps.brush(c.art), 16);
      for (let i = 0; i < 3; i++) c.fx.circle(press.slot.x + (i - 1) * 5, press.slot.y - 4 - 6 * ((c.t * 1.5 + i / 3) % 1), 1.4).fill({ color: SUDS, alpha: 0.9 });
    }
    relaxArm(c, 'back');
    c.rig.lookAt(press.slot.x, press.slot.y);
    c.rig.setMood('calm');
    if (c.k > 0.6) c.say(pickFrom(c.r, row.lines!));
  },

  pourtest(c, row) {
    foodPose(c);
    const glass = onCounter(c, 34);
    const filled = 0.8 * smooth(ramp(c.k, 0.1, 0.45));
    if (c.k < 0.5) {
      drinkGlass(c.fx, glass.x, glass.y, JUICE, filled, 12, 8);
      const hand = reachPoint(c, 'front', { x: glass.x - c.dir * 18, y: glass.y - 30 }, bell(c.k));
      holdSized(c, nuocmiaProps.jugTilt(c.art), 22);
      if (c.k > 0.1 && c.k < 0.45) pour(c.fx, hand.x + c.dir * 14, hand.y - 4, glass.x, glass.y - 12 * filled, JUICE, 1.6, c.t);
    } else {
      const up = smooth(ramp(c.k, 0.55, 0.65)) * (1 - smooth(ramp(c.k, 0.85, 0.95)));
      const hand = reachArmAngle(c, 'front', lerp(60, 135, up), bell(c.k));
      drinkGlass(c.fx, hand.x, hand.y + 6, JUICE, filled * (1 - 0.7 * ramp(c.k, 0.6, 0.85)), 12, 8);
      if (up > 0.9) strawToMouth(c, { x: hand.x, y: hand.y - 6 }, STRAW);
    }
    relaxArm(c, 'back');
    c.rig.setMood(c.k > 0.8 ? 'laugh' : 'calm', c.k > 0.8);
    if (c.k > 0.8) c.say(pickFrom(c.r, row.lines!));
  },

  skim(c) {
    foodPose(c);
    juicePress(c, 0, false, 0.2);
    const jug = onCounter(c, 36);
    c.fx.roundRect(jug.x - 9, jug.y - 20, 18, 20, 3).fill({ color: 0xe6f2f8, alpha: 0.9 }).stroke({ width: 0.8, color: 0x5a4632 });
    c.fx.rect(jug.x - 8, jug.y - 16, 16, 15).fill({ color: JUICE });
    c.fx.ellipse(jug.x, jug.y - 16, 8, 1.6 * (1 - 0.7 * c.k)).fill({ color: FOAM });
    const cycle = (3 * c.k) % 1;
    const out = cycle > 0.5;
    const hand = reachPoint(c, 'front', { x: jug.x + (out ? c.dir * 16 * (cycle - 0.5) * 2 : 6 * Math.sin(cycle * 12)), y: jug.y - 26 - (out ? 6 : 0) }, bell(c.k));
    holdSized(c, nuocmiaProps.spoon(c.art), 16);
    if (out) c.fx.ellipse(hand.x + c.dir * 14, hand.y + 2, 3, 1.2).fill({ color: FOAM });
    relaxArm(c, 'back');
    c.rig.lookAt(jug.x, jug.y - 16);
    c.rig.setMood('calm');
  },

  squeeze(c) {
    foodPose(c);
    juicePress(c, 0, false, 0.2);
    const glass = onCounter(c, 34);
    const halves = Math.min(4, Math.floor(4 * ramp(c.k, 0.1, 0.95)));
    drinkGlass(c.fx, glass.x, glass.y, JUICE, 0.7, 12, 8);
    for (let i = 0; i < halves; i++) kumquatPiece(c.fx, glass.x - 2 + (i % 2) * 4, glass.y - 9 + Math.floor(i / 2) * 1.5, true);
    const press = Math.max(0, Math.sin(((4 * ramp(c.k, 0.1, 0.95)) % 1) * Math.PI));
    const hand = reachPoint(c, 'front', { x: glass.x, y: glass.y - 22 + 2 * press }, bell(c.k));
    kumquatPiece(c.fx, hand.x, hand.y + 4, true);
    for (let i = 0; i < 2; i++) c.fx.circle(glass.x, lerp(hand.y + 6, glass.y - 9, (c.t * 2 + i / 2) % 1), 0.8).fill({ color: 0xf5c02a });
    if (press > 0.9) strokeLine(c.fx, [hand.x + c.dir * 3, hand.y + 3, hand.x + c.dir * 9, hand.y - 1], 1, 0xf5c02a);
    relaxArm(c, 'back');
    c.rig.lookAt(glass.x, glass.y - 10);
    c.rig.setMood('calm');
  },

  durian(c, row) {
    foodPose(c);
    juicePress(c, 0, false, 0.2);
    const fruit = onCounter(c, 18);
    const glass = onCounter(c, 40);
    drawTexture(c, nuocmiaProps.durian(c.art), fruit.x, fruit.y, 22, 16, { ay: 1 });
    const layers = Math.min(3, Math.floor(c.t / 1.7));
    drinkGlass(c.fx, glass.x, glass.y, JUICE, 0.5, 14, 9);
    for (let i = 0; i < layers; i++) c.fx.ellipse(glass.x, glass.y - 8 - i * 2.4, 3.6, 1.2).fill({ color: DURIAN });
    const p = (c.t % 1.7) / 1.7;
    reachPoint(c, 'front', { x: lerp(fruit.x, glass.x, smooth(p)), y: lerp(fruit.y - 12, glass.y - 20, smooth(p)) - 6 * Math.sin(p * Math.PI) }, bell(c.k));
    holdSized(c, nuocmiaProps.spoon(c.art), 14);
    relaxArm(c, 'back');
    aromaWisps(c.fx, fruit.x, fruit.y - 14, c.t, 0xc9b24a);
    aromaWisps(c.fx, glass.x, glass.y - 16, c.t + 0.5, 0xc9b24a);
    c.rig.lookAt(glass.x, glass.y - 10);
    c.rig.setMood(c.k > 0.6 ? 'laugh' : 'happy', c.k > 0.6);
    if (c.k > 0.6) c.say(pickFrom(c.r, row.lines!));
  },

  icecups(c) {
    foodPose(c);
    juicePress(c, 0, false, 0.2);
    const cups = [0, 1, 2].map((i) => onCounter(c, 22 + 11 * i));
    const done = Math.min(3, Math.floor(c.t / 1.33));
    for (const [i, cup] of cups.entries()) {
      drinkGlass(c.fx, cup.x, cup.y, 0, 0, 12, 8);
      if (i < done) for (let j = 0; j < 3; j++) iceCube(c.fx, cup.x - 2 + (j % 2) * 4, cup.y - 3 - Math.floor(j / 2) * 3, 1.7, j);
    }
    if (done < 3) {
      const p = (c.t % 1.33) / 1.33;
      const to = cups[done];
      const hand = reachPoint(c, 'front', { x: lerp(c.x + c.dir * 10, to.x, smooth(p)), y: lerp(c.y - 100, to.y - 22, smooth(p)) }, bell(c.k));
      if (p < 0.85) for (let j = 0; j < 2; j++) iceCube(c.fx, hand.x - 2 + j * 4, hand.y + 2, 1.8, j);
    } else relaxArm(c, 'front');
    relaxArm(c, 'back');
    c.rig.lookAt(cups[1].x, cups[1].y - 8);
    c.rig.setMood('calm');
  },
};
