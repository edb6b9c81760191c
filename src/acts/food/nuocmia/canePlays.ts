// The sugarcane-juice stall's work with the cane and the counter: peeling,
// chopping and washing stalks, cutting kumquats, pounding ice, the drip
// tray, the pile of stalks, the bees, a chew of cane, the morning's bundle
// and the wet cloth against the noon sun.

import { bell, lerp, pickFrom, ramp, smooth, strokeLine, WATER } from '../../kit';
import type { ActFrame, Play } from '../../types';
import { circlingBee, crumbArc, drinkGlass, headMark, iceCube, speedLines } from '../foodEffects';
import { drawTexture, foodCounterTop, foodPose, holdSized, mouthAt, reachArmAngle, reachPoint, relaxArm } from '../foodKit';
import { foodProps } from '../foodProps';
import { CANE_PEELED, JUICE, caneBoard, caneStalk, juicePress, kumquatPiece } from './gear';
import { nuocmiaProps } from './props';

const SUDS = 0xffffff;
const CHIP = 0xf1e9c0;
const WET_CLOTH = 0xcfe3ea;
const CORD = 0xc9a06a;

const onCounter = (c: ActFrame, d: number) => ({ x: c.x + c.dir * d, y: foodCounterTop(c) });

/** A stalk lying along the counter ahead, from d0 to d1 px. */
function counterStalk(c: ActFrame, d0: number, d1: number, peeled = 0, lift = 0): { x0: number; x1: number; y: number } {
  const y = foodCounterTop(c) - 3 - lift;
  const x0 = c.x + c.dir * d0;
  const x1 = c.x + c.dir * d1;
  caneStalk(c.fx, x0, x1, y, 4.4, peeled);
  return { x0, x1, y };
}

export const canePlays: Record<string, Play> = {
  peel(c) {
    foodPose(c);
    juicePress(c, 0, false, 0.2);
    const peeled = ramp(c.k, 0.05, 0.95);
    const stalk = counterStalk(c, 10, 60, peeled);
    reachPoint(c, 'back', { x: stalk.x0 + c.dir * 4, y: stalk.y - 4 }, bell(c.k));
    const x = lerp(stalk.x0, stalk.x1, peeled) + c.dir * 4 * Math.sin(12 * c.t);
    reachPoint(c, 'front', { x, y: stalk.y - 6 }, bell(c.k));
    holdSized(c, nuocmiaProps.peeler(c.art), 16);
    crumbArc(c.fx, x, stalk.y - 2, c.t, 0x6a3f5a, 2, 3);
    c.rig.lookAt(x, stalk.y);
    c.rig.setMood('calm');
  },

  chop(c) {
    foodPose(c);
    juicePress(c, 0, false, 0.2);
    const board = onCounter(c, 36);
    caneBoard(c.fx, board.x, board.y);
    const blows = Math.floor(4 * ramp(c.k, 0.05, 0.95));
    const length = 40 - 8 * blows;
    caneStalk(c.fx, board.x - c.dir * 18, board.x - c.dir * 18 + c.dir * length, board.y - 5, 4.4, 1);
    for (let i = 0; i < blows; i++) caneStalk(c.fx, board.x + c.dir * (16 + (i % 2) * 2), board.x + c.dir * (24 + (i % 2) * 2), board.y - 5 - Math.floor(i / 2) * 4.4, 4.2, 1);
    const swing = Math.abs(Math.sin(((4 * ramp(c.k, 0.05, 0.95)) % 1) * Math.PI));
    const hand = reachPoint(c, 'front', { x: board.x - c.dir * 18 + c.dir * length, y: board.y - 10 - 20 * swing }, bell(c.k));
    holdSized(c, nuocmiaProps.cleaver(c.art), 22);
    if (swing < 0.2) crumbArc(c.fx, hand.x, board.y - 6, c.t, CHIP, 4, blows);
    reachPoint(c, 'back', { x: board.x - c.dir * 14, y: board.y - 8 }, bell(c.k));
    c.rig.lookAt(board.x, board.y);
    c.rig.setMood('calm');
  },

  cuttac(c) {
    foodPose(c);
    juicePress(c, 0, false, 0.2);
    const board = onCounter(c, 36);
    caneBoard(c.fx, board.x, board.y);
    const cut = Math.min(6, Math.floor(c.t / 0.67));
    for (let i = 0; i < 6 - cut; i++) kumquatPiece(c.fx, board.x - c.dir * (10 + (i % 3) * 4), board.y - 3 - Math.floor(i / 3) * 4);
    for (let i = 0; i < 2 * cut; i++) kumquatPiece(c.fx, board.x + c.dir * (8 + (i % 4) * 3.4), board.y - 3 - Math.floor(i / 4) * 2.4, true);
    const chop = Math.abs(Math.sin(((c.t % 0.67) / 0.67) * Math.PI));
    reachPoint(c, 'front', { x: board.x + c.dir * 2, y: board.y - 8 - 10 * chop }, bell(c.k));
    holdSized(c, nuocmiaProps.cleaver(c.art), 16);
    reachPoint(c, 'back', { x: board.x - c.dir * 8, y: board.y - 6 }, bell(c.k));
    c.rig.lookAt(board.x, board.y);
    c.rig.setMood('calm');
  },

  ice(c, row) {
    foodPose(c);
    juicePress(c, 0, false, 0.2);
    const tray = onCounter(c, 34);
    c.fx.rect(tray.x - 14, tray.y - 3, 28, 3).fill({ color: 0xd6dde3 }).stroke({ width: 0.7, color: 0x5a4632 });
    const worn = 1 - 0.5 * ramp(c.k, 0, 1);
    iceCube(c.fx, tray.x, tray.y - 3 - 6 * worn, 7 * worn, 0.1);
    const phase = (1.3 * c.t) % 1;
    const blow = Math.abs(Math.sin(phase * Math.PI));
    const hand = reachPoint(c, 'front', { x: tray.x - c.dir * 10, y: tray.y - 16 - 20 * blow }, bell(c.k));
    holdSized(c, nuocmiaProps.mallet(c.art), 20);
    relaxArm(c, 'back');
    const impact = blow < 0.25;
    if (impact) {
      for (let i = 0; i < 4; i++) iceCube(c.fx, tray.x + (i - 1.5) * 6, tray.y - 10 - 6 * Math.abs(Math.sin(c.t * 9 + i)), 1.6, i);
      speedLines(c.fx, hand.x, hand.y, -c.dir, 8);
    }
    c.rig.lookAt(tray.x, tray.y - 6);
    c.rig.setMood(impact ? 'angry' : 'calm');
    if (c.k > 0.5) c.say(pickFrom(c.r, row.lines!));
  },

  washtray(c) {
    foodPose(c);
    const press = juicePress(c, 0, false, 0);
    const tray = { x: press.spout.x, y: foodCounterTop(c) };
    c.fx.rect(tray.x - 12, tray.y - 2, 24, 2).fill({ color: 0xd6dde3 }).stroke({ width: 0.6, color: 0x5a4632 });
    const x = tray.x + 8 * Math.sin(9 * c.t);
    reachPoint(c, 'front', { x, y: tray.y - 6 }, bell(c.k));
    holdSized(c, nuocmiaProps.brush(c.art), 16);
    relaxArm(c, 'back');
    for (let i = 0; i < 3; i++) c.fx.circle(x - c.dir * (4 + i * 3), tray.y - 4 - 4 * ((c.t * 2 + i / 3) % 1), 1.2).fill({ color: SUDS, alpha: 0.9 });
    c.rig.lookAt(tray.x, tray.y);
    c.rig.setMood('calm');
  },

  stack(c) {
    foodPose(c);
    juicePress(c, 0, false, 0.2);
    const top = foodCounterTop(c);
    const laid = Math.min(5, Math.floor(5 * ramp(c.k, 0.05, 0.95)));
    for (let i = 0; i < laid; i++) caneStalk(c.fx, c.x + c.dir * 10, c.x + c.dir * 56, top - 3 - i * 4.2);
    const p = (5 * ramp(c.k, 0.05, 0.95)) % 1;
    const y = lerp(c.y - 100, top - 3 - laid * 4.2, smooth(p));
    reachPoint(c, 'front', { x: c.x + c.dir * 44, y: y - 2 }, bell(c.k));
    reachPoint(c, 'back', { x: c.x + c.dir * 16, y: y - 2 }, bell(c.k));
    if (laid < 5) caneStalk(c.fx, c.x + c.dir * 10, c.x + c.dir * 56, y);
    c.rig.lookAt(c.x + c.dir * 30, y);
    c.rig.setMood('calm');
  },

  bees(c, row) {
    foodPose(c);
    juicePress(c, 0, false, 0.2);
    const glass = onCounter(c, 34);
    drinkGlass(c.fx, glass.x, glass.y, JUICE, 0.7, 12, 8);
    const away = smooth(ramp(c.k, 0.55, 0.95));
    const bees = [0, 1].map((i) => circlingBee(c.fx, glass.x + c.dir * 60 * away * (i ? 1 : 0.6), glass.y - 20 - 80 * away, c.t, i * 3, 10 + 8 * i));
    const waving = c.k >= 0.35;
    if (waving) {
      const hand = reachArmAngle(c, 'front', 110 + 30 * Math.sin(14 * c.t), bell(c.k));
      speedLines(c.fx, hand.x, hand.y, -c.dir);
      headMark(c.fx, c, 'x', 1 - away);
      c.say(pickFrom(c.r, row.lines!));
    } else relaxArm(c, 'front');
    relaxArm(c, 'back');
    c.rig.lookAt(bees[0].x, bees[0].y);
    c.rig.setMood(away > 0.7 ? 'laugh' : waving ? 'surprised' : 'calm', waving);
  },

  washcane(c) {
    foodPose(c);
    juicePress(c, 0, false, 0.2);
    const stalk = counterStalk(c, 10, 60, 0);
    reachPoint(c, 'back', { x: stalk.x0 + c.dir * 4, y: stalk.y - 4 }, bell(c.k));
    const x = lerp(stalk.x0 + c.dir * 10, stalk.x1, 0.5 + 0.5 * Math.sin(5 * c.t));
    reachPoint(c, 'front', { x, y: stalk.y - 6 }, bell(c.k));
    holdSized(c, nuocmiaProps.brush(c.art), 16);
    for (let i = 0; i < 3; i++) c.fx.circle(x - c.dir * (6 + i * 4), stalk.y - 4 - 3 * ((c.t * 2 + i / 3) % 1), 1.3).fill({ color: SUDS, alpha: 0.9 });
    for (const d of [0.3, 0.7]) c.fx.circle(lerp(stalk.x0, stalk.x1, d), stalk.y + 3 + 6 * ((c.t * 1.5 + d) % 1), 0.9).fill({ color: WATER });
    c.rig.lookAt(x, stalk.y);
    c.rig.setMood('calm');
  },

  chew(c, row) {
    foodPose(c);
    juicePress(c, 0, false, 0.2);
    const up = smooth(ramp(c.k, 0.08, 0.25)) * (1 - smooth(ramp(c.k, 0.85, 0.98)));
    const mouth = mouthAt(c);
    const hand = reachPoint(c, 'front', { x: lerp(c.x + c.dir * 30, mouth.x + c.dir * 8, up), y: lerp(c.y - 96, mouth.y + 6, up) }, bell(c.k));
    caneStalk(c.fx, hand.x - c.dir * 4, hand.x + c.dir * 10, hand.y - 4, 4, 1);
    const bite = Math.sin(7 * c.t) > 0.7 && up > 0.9;
    if (bite) crumbArc(c.fx, mouth.x + c.dir * 6, mouth.y, c.t, CANE_PEELED, 3, Math.floor(c.t * 2));
    relaxArm(c, 'back');
    c.rig.setMood('laugh', bite);
    if (c.k > 0.5) c.say(pickFrom(c.r, row.lines!));
  },

  untie(c, row) {
    foodPose(c);
    juicePress(c, 0, false, 0.2);
    const top = foodCounterTop(c);
    const loose = smooth(ramp(c.k, 0.35, 0.7));
    for (let i = 0; i < 5; i++) {
      const spread = (i - 2) * (2 + 6 * loose);
      caneStalk(c.fx, c.x + c.dir * 8, c.x + c.dir * 60, top - 3 - 3 * Math.abs(i - 2) * (1 - loose) + spread * 0.2, 4.2);
    }
    if (c.k < 0.7) strokeLine(c.fx, [c.x + c.dir * 34, top - 14 + 6 * loose, c.x + c.dir * 34, top + 1], 1.4, CORD);
    const pull = { x: c.x + c.dir * (34 + 16 * loose), y: top - 14 - 10 * loose };
    reachPoint(c, 'front', pull, bell(c.k));
    if (c.k > 0.35 && c.k < 0.75) strokeLine(c.fx, [pull.x, pull.y, c.x + c.dir * 34, top - 8], 1.2, CORD);
    reachPoint(c, 'back', { x: c.x + c.dir * 20, y: top - 12 }, bell(c.k));
    c.rig.lookAt(c.x + c.dir * 34, top - 8);
    c.rig.setMood(c.k > 0.7 ? 'happy' : 'calm');
    if (c.k > 0.7) c.say(pickFrom(c.r, row.lines!));
  },

  wetcloth(c, row) {
    foodPose(c);
    juicePress(c, 0, false, 0.2);
    const top = foodCounterTop(c);
    for (let i = 0; i < 3; i++) caneStalk(c.fx, c.x + c.dir * 12, c.x + c.dir * 60, top - 3 - i * 4.2);
    if (c.k < 0.45) {
      const hand = reachPoint(c, 'front', { x: c.x + c.dir * (20 + 30 * ((c.t * 0.8) % 1)), y: top - 30 }, bell(c.k));
      holdSized(c, foodProps.waterBottle(c.art), 8);
      c.rig.held.rotation += c.dir * 2.2;
      for (let i = 0; i < 3; i++) c.fx.circle(hand.x + (i - 1) * 3, lerp(hand.y + 4, top - 14, (c.t * 2 + i / 3) % 1), 0.9).fill({ color: WATER });
    } else {
      const over = smooth(ramp(c.k, 0.45, 0.8));
      const edge = c.x + c.dir * lerp(12, 62, over);
      const [a, b] = c.dir > 0 ? [c.x + c.dir * 12, edge] : [edge, c.x + c.dir * 12];
      c.fx.rect(a, top - 16, Math.max(0, b - a), 4).fill({ color: WET_CLOTH, alpha: 0.9 }).stroke({ width: 0.6, color: 0x7fa3b8 });
      reachPoint(c, 'front', { x: edge, y: top - 18 }, bell(c.k));
      drawTexture(c, foodProps.foodRag(c.art, WET_CLOTH), edge, top - 16, 10, 8);
    }
    relaxArm(c, 'back');
    c.rig.lookAt(c.x + c.dir * 36, top - 10);
    c.rig.setMood('calm');
    if (c.k > 0.7) c.say(pickFrom(c.r, row.lines!));
  },
};
