// The coffee stall's bar work: shaking iced drinks, washing, drying and
// racking glasses, wiping the counter, ice, cups and their labels, the
// potted plant, music on the little speaker, the chalk price board and the
// glass that gets knocked over.

import { bell, hash1, lerp, pickFrom, ramp, smooth, strokeLine, WATER } from '../../kit';
import type { ActFrame, Play } from '../../types';
import { coffeeDrips, glassStack, iceCube, iceTub, puddle, shakeMarks, speedLines, starGlint, tuneNotes } from '../foodEffects';
import { counterReach, drawTexture, foodCounterTop, foodPose, holdSized, reachArmAngle, reachPoint, relaxArm } from '../foodKit';
import { foodProps } from '../foodProps';
import { COFFEE, MILK_COFFEE, coffeeGlass } from './gear';
import { capheProps } from './props';

const CLOTH = 0xf2f0ea;
const LABEL = 0xf2c43d;
const CHALK = 0xf4f0e6;

const onCounter = (c: ActFrame, d: number) => ({ x: c.x + c.dir * d, y: foodCounterTop(c) });

export const barPlays: Record<string, Play> = {
  shake(c, row) {
    foodPose(c);
    const w = bell(c.k);
    const shake = 6 * Math.sin(26 * c.t);
    const at = { x: c.x + c.dir * 14 + shake, y: c.y - 120 + 0.5 * shake };
    reachPoint(c, 'front', at, w);
    reachPoint(c, 'back', { x: at.x - c.dir * 4, y: at.y + 8 }, w);
    holdSized(c, capheProps.shaker(c.art), 8);
    shakeMarks(c.fx, at.x, at.y, c.t);
    c.rig.setMood('laugh', Math.sin(9 * c.t) > 0);
    if (c.k > 0.5) c.say(pickFrom(c.r, row.lines!));
  },

  wash(c) {
    foodPose(c);
    const tub = onCounter(c, 34);
    iceTub(c.fx, tub.x, tub.y, c.t);
    const cycle = (c.t % 1.7) / 1.7;
    const dip = Math.sin(cycle * Math.PI);
    const glass = { x: tub.x, y: tub.y - 26 + 18 * dip };
    reachPoint(c, 'front', { x: glass.x - c.dir * 2, y: glass.y - 4 }, bell(c.k));
    relaxArm(c, 'back');
    coffeeGlass(c.fx, glass.x, glass.y + 6, WATER, 0.2, 9, 12);
    if (cycle > 0.6) for (let i = 0; i < 2; i++) c.fx.circle(glass.x + (i - 0.5) * 4, glass.y + 8 + 10 * ((c.t * 2 + i / 2) % 1), 0.9).fill({ color: WATER });
    c.rig.lookAt(tub.x, tub.y - 10);
    c.rig.setMood('calm');
  },

  dryglass(c) {
    foodPose(c);
    const w = bell(c.k);
    const glass = reachArmAngle(c, 'back', 100, w);
    coffeeGlass(c.fx, glass.x, glass.y + 6, WATER, 0, 9, 12);
    const a = 8 * c.t;
    reachPoint(c, 'front', { x: glass.x + 5 * Math.cos(a), y: glass.y + 2 * Math.sin(a) }, w);
    holdSized(c, foodProps.foodRag(c.art, CLOTH), 12);
    starGlint(c.fx, glass.x + c.dir * 4, glass.y - 4, c.t);
    c.rig.lookAt(glass.x, glass.y);
    c.rig.setMood('calm');
  },

  wipe(c) {
    foodPose(c);
    const base = counterReach(c, 'front', 2, 6);
    const x = base.x + 12 * Math.sin(5 * c.t);
    reachPoint(c, 'front', { x, y: base.y }, bell(c.k));
    holdSized(c, foodProps.foodRag(c.art, CLOTH), 14);
    relaxArm(c, 'back');
    starGlint(c.fx, base.x - c.dir * 16, base.y - 2, c.t);
    c.rig.lookAt(x, base.y);
    c.rig.setMood('calm');
  },

  ice(c) {
    foodPose(c);
    const cooler = onCounter(c, 14);
    const glass = onCounter(c, 40);
    drawTexture(c, capheProps.cooler(c.art), cooler.x, cooler.y, 24, 17, { ay: 1 });
    const cubes = Math.min(7, Math.floor(7 * ramp(c.k, 0.15, 0.9)));
    coffeeGlass(c.fx, glass.x, glass.y, WATER, 0, 11, 16);
    for (let i = 0; i < cubes; i++) iceCube(c.fx, glass.x - 2.5 + (i % 2) * 5, glass.y - 3 - Math.floor(i / 2) * 3.4, 2, i * 0.5);
    const cycle = (7 * ramp(c.k, 0.15, 0.9)) % 1;
    const over = smooth(ramp(cycle, 0.2, 0.6));
    const hand = reachPoint(c, 'front', { x: lerp(cooler.x, glass.x - c.dir * 10, over), y: lerp(cooler.y - 20, glass.y - 26, over) }, bell(c.k));
    holdSized(c, capheProps.scoop(c.art, over < 0.9), 18);
    if (over > 0.9) iceCube(c.fx, glass.x, lerp(hand.y, glass.y - 10, (cycle - 0.6) / 0.4), 2);
    relaxArm(c, 'back');
    c.rig.lookAt(glass.x, glass.y - 8);
    c.rig.setMood('calm');
  },

  stack(c) {
    foodPose(c);
    const spot = onCounter(c, 32);
    const count = 2 + Math.min(7, Math.floor(7 * ramp(c.k, 0.05, 0.95)));
    glassStack(c.fx, spot.x, spot.y, count);
    const p = (7 * ramp(c.k, 0.05, 0.95)) % 1;
    reachPoint(c, 'front', { x: lerp(c.x + c.dir * 14, spot.x, smooth(p)), y: spot.y - 14 - count * 2.4 - 4 * Math.sin(p * Math.PI) }, bell(c.k));
    relaxArm(c, 'back');
    c.rig.lookAt(spot.x, spot.y - 14);
    c.rig.setMood('calm');
  },

  sticker(c) {
    foodPose(c);
    const at = Math.min(2, Math.floor(3 * c.k));
    const cups = [0, 1, 2].map((i) => onCounter(c, 22 + 12 * i));
    for (const [i, cup] of cups.entries()) {
      drawTexture(c, foodProps.drinkCup(c.art, MILK_COFFEE), cup.x, cup.y, 10, 16, { ay: 1 });
      if (i < at || (i === at && (3 * c.k) % 1 > 0.6)) c.fx.circle(cup.x, cup.y - 7, 2).fill({ color: LABEL }).stroke({ width: 0.5, color: 0x5a4632 });
    }
    const target = cups[at];
    reachPoint(c, 'front', { x: target.x, y: target.y - 8 - 6 * Math.abs(Math.sin(6 * c.t)) }, bell(c.k));
    relaxArm(c, 'back');
    c.rig.lookAt(target.x, target.y - 8);
    c.rig.setMood('calm');
  },

  plant(c, row) {
    foodPose(c);
    const pot = onCounter(c, 40);
    drawTexture(c, foodProps.pottedPlant(c.art), pot.x, pot.y, 16, 19, { ay: 1 });
    const hand = reachPoint(c, 'front', { x: pot.x - c.dir * 16, y: pot.y - 28 }, bell(c.k));
    holdSized(c, foodProps.wateringCan(c.art), 18);
    c.rig.held.rotation += c.dir * 0.5 * smooth(ramp(c.k, 0.15, 0.3));
    relaxArm(c, 'back');
    if (c.k > 0.3 && c.k < 0.85) for (let i = 0; i < 4; i++) c.fx.circle(hand.x + c.dir * (16 + i), lerp(hand.y - 4, pot.y - 16, (c.t * 2 + i / 4) % 1), 0.9).fill({ color: WATER });
    c.rig.lookAt(pot.x, pot.y - 10);
    c.rig.setMood(c.k > 0.7 ? 'happy' : 'calm');
    if (c.k > 0.7) c.say(pickFrom(c.r, row.lines!));
  },

  music(c, row) {
    foodPose(c);
    const speaker = onCounter(c, 40);
    drawTexture(c, foodProps.speaker(c.art), speaker.x, speaker.y, 16, 13, { ay: 1 });
    if (c.k < 0.2) {
      reachPoint(c, 'front', { x: speaker.x, y: speaker.y - 14 }, bell(c.k, 0.08));
      relaxArm(c, 'back');
      c.rig.lookAt(speaker.x, speaker.y - 6);
      c.rig.setMood('happy');
      return;
    }
    const beat = Math.sin(6 * c.t);
    reachArmAngle(c, 'front', 40 + 25 * beat, bell(c.k));
    reachArmAngle(c, 'back', 40 - 25 * beat, bell(c.k));
    tuneNotes(c.fx, speaker.x, speaker.y - 14, c.t, c.dir);
    c.rig.look(20 + 20 * beat, 10 * beat);
    c.rig.setMood('laugh', beat > 0);
    c.say(pickFrom(c.r, row.lines!));
  },

  chalk(c, row) {
    foodPose(c);
    const board = onCounter(c, 40);
    drawTexture(c, capheProps.board(c.art), board.x, board.y, 24, 27, { ay: 1 });
    const written = ramp(c.k, 0.1, 0.85);
    for (let i = 0; i < 3; i++) {
      const lineDone = Math.min(1, Math.max(0, 3 * written - i));
      if (lineDone > 0) strokeLine(c.fx, [board.x - 8, board.y - 22 + i * 5, board.x - 8 + 16 * lineDone, board.y - 22 + i * 5 + 0.5 * Math.sin(i + 30 * written)], 0.9, CHALK);
    }
    const line = Math.min(2, Math.floor(3 * written));
    reachPoint(c, 'front', { x: board.x - 8 + 16 * ((3 * written) % 1), y: board.y - 22 + line * 5 }, bell(c.k));
    holdSized(c, capheProps.chalk(c.art), 4);
    relaxArm(c, 'back');
    c.rig.lookAt(board.x, board.y - 16);
    c.rig.setMood('calm');
    if (c.k > 0.8) c.say(pickFrom(c.r, row.lines!));
  },

  rack(c, row) {
    foodPose(c);
    const rack = onCounter(c, 40);
    drawTexture(c, capheProps.rack(c.art), rack.x, rack.y, 30, 11, { ay: 1 });
    const placed = Math.min(4, Math.floor(c.t / 1.1));
    for (let i = 0; i < placed; i++) glassStack(c.fx, rack.x - 10 + i * 7, rack.y - 8, 1, 6);
    const p = (c.t % 1.1) / 1.1;
    const glass = { x: lerp(c.x + c.dir * 14, rack.x - 10 + placed * 7, smooth(p)), y: rack.y - 22 - 8 * Math.sin(p * Math.PI) };
    reachPoint(c, 'front', glass, bell(c.k));
    relaxArm(c, 'back');
    if (placed < 4) {
      glassStack(c.fx, glass.x, glass.y + 12, 1, 6);
      coffeeDrips(c.fx, glass.x, glass.y + 12, glass.y + 24, c.t, WATER, 2, 1);
    }
    c.rig.lookAt(glass.x, glass.y);
    c.rig.setMood('calm');
    if (c.k > 0.7) c.say(pickFrom(c.r, row.lines!));
  },

  spill(c, row) {
    foodPose(c);
    const spot = onCounter(c, 36);
    const tip = 1.5 * smooth(ramp(c.k, 0.15, 0.35));
    const spread = ramp(c.k, 0.25, 0.6);
    if (spread > 0) puddle(c.fx, spot.x + c.dir * 10 * spread, spot.y, 4 + 14 * spread, 0.9);
    if (spread > 0) c.fx.ellipse(spot.x + c.dir * 10 * spread, spot.y - 0.5, 3 + 12 * spread, 1 + 2 * spread).fill({ color: MILK_COFFEE, alpha: 0.8 });
    c.fx.setTransform(Math.cos(c.dir * tip), Math.sin(c.dir * tip), -Math.sin(c.dir * tip), Math.cos(c.dir * tip), spot.x + c.dir * 6, spot.y);
    coffeeGlass(c.fx, -6 * c.dir, 0, COFFEE, tip > 1 ? 0.15 : 0.6);
    c.fx.resetTransform();
    for (let i = 0; i < 3; i++) iceCube(c.fx, spot.x + c.dir * (12 + 9 * i) * spread, spot.y - 2, 2, hash1(i) * 2);
    const knocking = c.k > 0.15 && c.k < 0.35;
    const hand = c.k < 0.35 ? reachPoint(c, 'front', { x: spot.x - c.dir * 6 + c.dir * 10 * ramp(c.k, 0.1, 0.3), y: spot.y - 12 }, bell(c.k)) : reachPoint(c, 'front', { x: spot.x + c.dir * 12 + 10 * Math.sin(5 * c.t), y: spot.y - 2 }, bell(c.k));
    if (knocking) speedLines(c.fx, hand.x, hand.y, -c.dir);
    if (c.k >= 0.35) holdSized(c, foodProps.foodRag(c.art, CLOTH), 14);
    relaxArm(c, 'back');
    c.rig.lookAt(spot.x, spot.y);
    c.rig.setMood(c.k < 0.45 ? 'surprised' : 'sad', c.k < 0.45);
    if (c.k > 0.3) c.say(pickFrom(c.r, row.lines!));
  },
};

