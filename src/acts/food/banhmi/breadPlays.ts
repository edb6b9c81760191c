// The baguette stall's work with the bread and the fillings: slicing and
// spreading, pickles, the pork roll, cucumber and coriander, the glass
// case, the knife, the clogged chili bottle, a loaf that falls, the crunch,
// the paper bags and putting the leftovers away at night.

import { bell, lerp, pickFrom, ramp, smooth, strokeLine } from '../../kit';
import type { ActFrame, Play } from '../../types';
import { crumbArc, headMark, speedLines, starGlint } from '../foodEffects';
import { drawTexture, foodCounterTop, foodPose, holdSized, mouthAt, reachArmAngle, reachPoint, relaxArm } from '../foodKit';
import { foodProps } from '../foodProps';
import { breadBoard, loafOnCounter } from './gear';
import { banhmiProps } from './props';

const PATE = 0xb8744a;
const CARROT = 0xe07a3f;
const RADISH = 0xf4f0e6;
const CHA = 0xf1dfc4;
const CUCUMBER = 0x8fc76a;
const CORIANDER = 0x6fae5a;
const CHILI = 0xd23b22;
const YELLOW_CLOTH = 0xf2d46a;

/** Where the glass case stands on the counter, behind the grill. */
function glassCase(c: ActFrame, loaves: number) {
  const top = foodCounterTop(c);
  const at = { x: c.x + c.dir * 20, y: top };
  for (let i = 0; i < loaves; i++) drawTexture(c, banhmiProps.loaf(c.art), at.x - 12 + (i % 3) * 12, at.y - 2 - Math.floor(i / 3) * 11, 14, 6, { ay: 1 });
  drawTexture(c, banhmiProps.glassCase(c.art), at.x, at.y, 50, 30, { ay: 1, alpha: 0.9 });
  return { x: at.x, y: at.y - 15 };
}

/** The loaf lying open on the board ahead, answers its middle. */
function openLoaf(c: ActFrame) {
  const top = foodCounterTop(c);
  const x = c.x + c.dir * 30;
  breadBoard(c.fx, x, top, 40);
  loafOnCounter(c, x, true, 40);
  return { x, y: top - 10 };
}

/** A knife stroke's to-and-fro over the act, 0..1. */
const saw = (t: number, rate: number) => 0.5 + 0.5 * Math.sin(rate * t);

export const breadPlays: Record<string, Play> = {
  slice(c) {
    foodPose(c);
    const top = foodCounterTop(c);
    const x = c.x + c.dir * 30;
    breadBoard(c.fx, x, top, 40);
    loafOnCounter(c, x, c.k > 0.5, 40);
    reachPoint(c, 'back', { x: x + c.dir * 10, y: top - 8 }, bell(c.k));
    const cut = saw(c.t, 12);
    reachPoint(c, 'front', { x: x - c.dir * 6 + c.dir * 12 * cut, y: top - 12 }, bell(c.k));
    holdSized(c, banhmiProps.knife(c.art), 26);
    crumbArc(c.fx, x, top - 10, c.t, 0xd9a95a, 3, Math.floor(c.t * 2));
    c.rig.lookAt(x, top - 8);
    c.rig.setMood('calm');
  },

  pate(c) {
    foodPose(c);
    const loaf = openLoaf(c);
    const tub = { x: c.x + c.dir * 10, y: foodCounterTop(c) };
    c.fx.roundRect(tub.x - 6, tub.y - 7, 12, 7, 2).fill({ color: PATE }).stroke({ width: 0.8, color: 0x5a4632 });
    const cycle = (c.k * 3) % 1;
    const spread = ramp(c.k, 0.1, 0.9);
    const at = cycle < 0.3 ? { x: tub.x, y: tub.y - 8 } : { x: loaf.x - c.dir * 14 + c.dir * 28 * ((cycle - 0.3) / 0.7), y: loaf.y - 2 };
    reachPoint(c, 'front', { x: at.x, y: at.y - 6 }, bell(c.k));
    holdSized(c, banhmiProps.spread(c.art, cycle < 0.5), 20);
    relaxArm(c, 'back');
    strokeLine(c.fx, [loaf.x - c.dir * 14, loaf.y, loaf.x - c.dir * 14 + c.dir * 28 * spread, loaf.y], 1.8, PATE);
    c.rig.lookAt(loaf.x, loaf.y);
    c.rig.setMood('calm');
  },

  pickle(c) {
    foodPose(c);
    const loaf = openLoaf(c);
    const jar = { x: c.x + c.dir * 8, y: foodCounterTop(c) };
    drawTexture(c, banhmiProps.jar(c.art), jar.x, jar.y, 16, 19, { ay: 1 });
    const cycle = (c.t % 1.25) / 1.25;
    const across = smooth(ramp(cycle, 0.2, 0.6));
    const hand = reachPoint(c, 'front', { x: lerp(jar.x, loaf.x, across), y: lerp(jar.y - 24, loaf.y - 12, across) }, bell(c.k));
    holdSized(c, banhmiProps.tongs(c.art), 20);
    relaxArm(c, 'back');
    if (cycle > 0.15 && cycle < 0.7) strokeLine(c.fx, [hand.x + c.dir * 16, hand.y + 2, hand.x + c.dir * 20, hand.y + 5], 1.8, Math.floor(c.t / 1.25) % 2 ? RADISH : CARROT);
    const laid = Math.min(4, Math.floor(c.t / 1.25));
    for (let i = 0; i < laid; i++) strokeLine(c.fx, [loaf.x - 8 + i * 5, loaf.y - 1, loaf.x - 5 + i * 5, loaf.y - 2], 1.6, i % 2 ? RADISH : CARROT);
    c.rig.lookAt(loaf.x, loaf.y);
    c.rig.setMood('calm');
  },

  tastepickle(c, row) {
    foodPose(c);
    const shock = c.k > 0.42 && c.k < 0.7;
    const mouth = mouthAt(c);
    const up = smooth(ramp(c.k, 0.15, 0.35)) * (1 - smooth(ramp(c.k, 0.8, 0.95)));
    const hand = reachArmAngle(c, 'front', lerp(50, 140, up), bell(c.k));
    if (c.k < 0.45) strokeLine(c.fx, [hand.x, hand.y - 2, hand.x + c.dir * 3, hand.y - 8], 1.8, CARROT);
    relaxArm(c, 'back');
    if (shock) {
      headMark(c.fx, c, '!');
      c.say(pickFrom(c.r, row.lines!));
    }
    c.rig.lookAt(mouth.x + c.dir * 20, mouth.y);
    c.rig.setMood(shock ? 'surprised' : c.k >= 0.7 ? 'laugh' : 'calm', shock || c.k >= 0.7);
  },

  wipeknife(c) {
    foodPose(c);
    const top = foodCounterTop(c);
    const cloth = { x: c.x + c.dir * 30, y: top };
    drawTexture(c, foodProps.foodRag(c.art), cloth.x, cloth.y, 20, 8, { ay: 1 });
    const pass = saw(c.t, 6);
    const hand = reachPoint(c, 'front', { x: cloth.x - c.dir * 14 + c.dir * 18 * pass, y: cloth.y - 8 }, bell(c.k));
    holdSized(c, banhmiProps.knife(c.art), 26);
    relaxArm(c, 'back');
    if (pass > 0.9) starGlint(c.fx, hand.x + c.dir * 20, hand.y - 2, c.t);
    c.rig.lookAt(cloth.x, cloth.y);
    c.rig.setMood('calm');
  },

  stock(c, row) {
    foodPose(c);
    const top = foodCounterTop(c);
    const bag = { x: c.x - c.dir * 4, y: top };
    const moved = Math.min(6, Math.floor(c.t / 1.33));
    glassCase(c, moved);
    drawTexture(c, banhmiProps.bag(c.art), bag.x, bag.y, 28, 22, { ay: 1 });
    const cycle = (c.t % 1.33) / 1.33;
    const handover = cycle < 0.5;
    const loaf = handover ? { x: lerp(bag.x, c.x + c.dir * 10, cycle * 2), y: c.y - 100 } : { x: lerp(c.x + c.dir * 10, c.x + c.dir * 20, (cycle - 0.5) * 2), y: lerp(c.y - 100, top - 12, (cycle - 0.5) * 2) };
    reachPoint(c, handover ? 'back' : 'front', loaf, bell(c.k));
    relaxArm(c, handover ? 'front' : 'back');
    if (moved < 6) drawTexture(c, banhmiProps.loaf(c.art), loaf.x, loaf.y, 22, 9);
    c.rig.lookAt(loaf.x, loaf.y);
    c.rig.setMood('happy');
    if (c.k > 0.7) c.say(pickFrom(c.r, row.lines!));
  },

  wipecase(c) {
    foodPose(c);
    const glass = glassCase(c, 4);
    const a = 6 * c.t;
    reachPoint(c, 'front', { x: glass.x + 12 * Math.cos(a), y: glass.y + 6 * Math.sin(a) }, bell(c.k));
    holdSized(c, foodProps.foodRag(c.art, YELLOW_CLOTH), 14);
    relaxArm(c, 'back');
    starGlint(c.fx, glass.x - 14, glass.y - 6, c.t);
    starGlint(c.fx, glass.x + 12, glass.y + 2, c.t + 0.6);
    c.rig.lookAt(glass.x, glass.y);
    c.rig.setMood('calm');
  },

  cha(c) {
    foodPose(c);
    const top = foodCounterTop(c);
    const board = { x: c.x + c.dir * 30, y: top };
    breadBoard(c.fx, board.x, board.y, 40);
    drawTexture(c, banhmiProps.cha(c.art), board.x - c.dir * 6, board.y - 3, 22, 14, { ay: 1 });
    const slices = Math.min(6, Math.floor(c.t / 0.6));
    for (let i = 0; i < slices; i++) c.fx.ellipse(board.x + c.dir * (10 + (i % 3) * 4), board.y - 4 - Math.floor(i / 3) * 2, 2.6, 1.4).fill({ color: CHA }).stroke({ width: 0.5, color: 0x5a4632 });
    reachPoint(c, 'front', { x: board.x + c.dir * 4, y: board.y - 12 - 6 * Math.abs(Math.sin(5 * c.t)) }, bell(c.k));
    holdSized(c, banhmiProps.knife(c.art), 26);
    reachPoint(c, 'back', { x: board.x - c.dir * 10, y: board.y - 10 }, bell(c.k));
    c.rig.lookAt(board.x, board.y);
    c.rig.setMood('calm');
  },

  cucumber(c) {
    foodPose(c);
    const top = foodCounterTop(c);
    const board = { x: c.x + c.dir * 30, y: top };
    breadBoard(c.fx, board.x, board.y, 40);
    drawTexture(c, banhmiProps.cucumber(c.art), board.x - c.dir * 6, board.y - 3, 24 * (1 - 0.4 * c.k), 6, { ay: 1 });
    const strips = Math.min(8, Math.floor(8 * ramp(c.k, 0.1, 0.9)));
    for (let i = 0; i < strips; i++) strokeLine(c.fx, [board.x + c.dir * (8 + i * 1.6), board.y - 4, board.x + c.dir * (8 + i * 1.6), board.y - 12], 1, CUCUMBER);
    reachPoint(c, 'front', { x: board.x + c.dir * 4, y: board.y - 12 - 6 * Math.abs(Math.sin(6 * c.t)) }, bell(c.k));
    holdSized(c, banhmiProps.knife(c.art), 26);
    reachPoint(c, 'back', { x: board.x - c.dir * 12, y: board.y - 8 }, bell(c.k));
    c.rig.lookAt(board.x, board.y);
    c.rig.setMood('calm');
  },

  herbs(c) {
    foodPose(c);
    const top = foodCounterTop(c);
    const tray = { x: c.x + c.dir * 34, y: top };
    c.fx.rect(tray.x - 12, tray.y - 3, 24, 3).fill({ color: 0xf4f7f9 }).stroke({ width: 0.7, color: 0x5a4632 });
    const picked = Math.min(5, Math.floor(5 * ramp(c.k, 0.1, 0.9)));
    for (let i = 0; i < picked; i++) c.fx.ellipse(tray.x - 8 + i * 4, tray.y - 4, 2.4, 1.4).fill({ color: CORIANDER });
    const bunch = reachArmAngle(c, 'back', 110, bell(c.k));
    drawTexture(c, banhmiProps.ngo(c.art), bunch.x, bunch.y, 14, 17, { ay: 0.8 });
    const p = (5 * ramp(c.k, 0.1, 0.9)) % 1;
    reachPoint(c, 'front', { x: lerp(bunch.x, tray.x, p), y: lerp(bunch.y - 8, tray.y - 6, p) }, bell(c.k));
    c.rig.lookAt(bunch.x, bunch.y);
    c.rig.setMood('calm');
  },

  chili(c, row) {
    foodPose(c);
    const loaf = openLoaf(c);
    const burst = c.k >= 0.6;
    const shake = burst ? 0 : 6 * Math.sin(22 * c.t);
    reachPoint(c, 'front', { x: loaf.x + shake, y: loaf.y - 24 }, bell(c.k));
    holdSized(c, banhmiProps.chili(c.art), 9);
    c.rig.held.rotation += Math.PI * 0.9;
    relaxArm(c, 'back');
    if (!burst) headMark(c.fx, c, 'x');
    else {
      const spread = ramp(c.k, 0.6, 0.8);
      c.fx.ellipse(loaf.x, loaf.y - 1, 3 + 9 * spread, 1.6 + spread).fill({ color: CHILI });
      c.say(pickFrom(c.r, row.lines!));
    }
    c.rig.lookAt(loaf.x, loaf.y);
    c.rig.setMood(burst ? 'surprised' : 'angry', burst);
  },

  catch(c, row) {
    foodPose(c);
    const top = foodCounterTop(c);
    const dropAt = 0.3;
    const fall = ramp(c.k, dropAt, 0.5);
    const start = reachArmAngle(c, 'back', 80, bell(c.k));
    const loaf = c.k < dropAt ? start : { x: start.x + c.dir * 10 * fall, y: lerp(start.y, top + 20, fall * fall) };
    const caught = c.k >= 0.5;
    const hand = reachPoint(c, 'front', caught ? { x: loaf.x, y: loaf.y } : { x: lerp(c.x + c.dir * 20, loaf.x, fall), y: lerp(c.y - 96, loaf.y, fall) }, bell(c.k));
    if (c.k > dropAt && !caught) speedLines(c.fx, hand.x, hand.y, -c.dir);
    drawTexture(c, banhmiProps.loaf(c.art), caught ? hand.x : loaf.x, caught ? hand.y : loaf.y, 24, 10, { rot: caught ? 0 : 4 * fall });
    c.rig.lookAt(loaf.x, loaf.y);
    c.rig.setMood(caught ? 'laugh' : c.k > dropAt ? 'surprised' : 'calm', c.k > dropAt);
    if (c.k > 0.55) c.say(pickFrom(c.r, row.lines!));
  },

  crunch(c, row) {
    foodPose(c);
    const hand = reachArmAngle(c, 'front', 120, bell(c.k));
    const squeeze = Math.max(0, Math.sin(6 * c.t));
    drawTexture(c, banhmiProps.loaf(c.art), hand.x + c.dir * 4, hand.y - 2, 26 - 2 * squeeze, 11);
    relaxArm(c, 'back');
    if (squeeze > 0.8) {
      for (let i = 0; i < 3; i++) strokeLine(c.fx, [hand.x - 8 + i * 8, hand.y - 10, hand.x - 6 + i * 8, hand.y - 14, hand.x - 8 + i * 8, hand.y - 17], 0.9, 0x5a4632);
      crumbArc(c.fx, hand.x, hand.y, c.t, 0xd9a95a, 3, 7);
    }
    c.rig.look(40, 0);
    c.rig.setMood('happy', c.k > 0.5);
    if (c.k > 0.5) c.say(pickFrom(c.r, row.lines!));
  },

  bags(c) {
    foodPose(c);
    const top = foodCounterTop(c);
    const from = { x: c.x + c.dir * 14, y: top };
    const to = { x: c.x + c.dir * 40, y: top };
    const moved = Math.min(6, Math.floor(c.t / 0.83));
    for (let i = 0; i < 6 - moved; i++) c.fx.rect(from.x - 8 + (i % 2), from.y - 2 - i * 1.6, 16, 1.6).fill({ color: 0xd9b27a }).stroke({ width: 0.4, color: 0x5a4632 });
    for (let i = 0; i < moved; i++) c.fx.rect(to.x - 8, to.y - 2 - i * 1.6, 16, 1.6).fill({ color: 0xd9b27a }).stroke({ width: 0.4, color: 0x5a4632 });
    const p = (c.t % 0.83) / 0.83;
    reachPoint(c, 'front', { x: lerp(from.x, to.x, smooth(p)), y: top - 8 - 8 * Math.sin(p * Math.PI) }, bell(c.k));
    relaxArm(c, 'back');
    c.rig.lookAt(lerp(from.x, to.x, 0.5), top);
    c.rig.setMood('calm');
  },

  evening(c, row) {
    foodPose(c);
    const top = foodCounterTop(c);
    const moved = Math.min(4, Math.floor(c.t / 1.33));
    const glass = glassCase(c, 4 - moved);
    const bag = { x: c.x - c.dir * 4, y: top };
    drawTexture(c, banhmiProps.bag(c.art), bag.x, bag.y, 28, 22, { ay: 1 });
    const p = (c.t % 1.33) / 1.33;
    const loaf = { x: lerp(glass.x, bag.x, smooth(p)), y: lerp(glass.y, top - 24, smooth(p)) - 10 * Math.sin(p * Math.PI) };
    reachPoint(c, 'front', loaf, bell(c.k));
    relaxArm(c, 'back');
    if (moved < 4) drawTexture(c, banhmiProps.loaf(c.art), loaf.x, loaf.y, 22, 9);
    c.rig.lookAt(loaf.x, loaf.y);
    c.rig.setMood('calm');
    if (c.k > 0.6) c.say(pickFrom(c.r, row.lines!));
  },
};
