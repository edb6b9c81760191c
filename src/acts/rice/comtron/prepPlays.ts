// The mixed-rice stall's preparation: kimchi, eggs, carrot and cucumber,
// frying beef, shallots and clams in the small pan, the counter, boxes and
// napkins before lunch, the sauce and its fiery taste, gloves, a fried egg,
// the order book and the tablet of the bigger stalls.

import {
  ahead,
  aroma,
  board,
  bodyPoint,
  counterSurface,
  disc,
  envelope,
  exclaim,
  faceAwayFromPot,
  hash1,
  holdProps,
  INK,
  lerp,
  pickLine,
  PINK_CLOTH,
  pourStream,
  pulse,
  ramp,
  reachAngle,
  resetPose,
  smooth,
  sparkle,
  steamPuffs,
  strokeLine,
  sweatDrop,
  wipeTop,
  writeInBook,
} from '../../kit';
import { actProps } from '../../props/actProps';
import type { ActFrame, ActPoint, Play } from '../../types';
import { mixedRiceColours as m, smallPan } from './gear';

const SHALLOT_STAGES = [0xf2e6c4, 0xe0a53a, 0x8a5a1f];
const NAPKIN = 0xfbfbf6;
const GLOVE = 0xffffff;

/** Turns to the counter and answers a point on its surface d px ahead. */
function atCounter(c: ActFrame, d: number): ActPoint {
  faceAwayFromPot(c);
  return { x: ahead(c, d), y: counterSurface(c) };
}

/** A basin on the counter holding `colour`. */
function basin(c: ActFrame, at: ActPoint, colour: number): void {
  c.fx.moveTo(at.x - 16, at.y - 10).lineTo(at.x + 16, at.y - 10).lineTo(at.x + 12, at.y).lineTo(at.x - 12, at.y).closePath().fill({ color: 0xd6dde3 }).stroke({ width: 0.9, color: INK });
  c.fx.ellipse(at.x, at.y - 10, 14, 2.4).fill({ color: colour });
}

/** Stirring in the small pan with a spoon; answers the pan. */
function stirPan(c: ActFrame, contents: number, n: number): ActPoint {
  const pan = smallPan(c, ahead(c, 40), contents, n);
  const a = 7 * c.t;
  c.rig.reach(pan.x + 6 * Math.cos(a) - c.dir * 4, pan.y - 16 + 2 * Math.sin(a), 'front', envelope(c.k));
  holdProps(c, actProps.spoon(c.art), 0.4);
  steamPuffs(c.fx, pan.x, pan.y - 2, c.t, 2, 24, 0.5);
  c.rig.lookAt(pan.x, pan.y);
  return pan;
}

export const prepPlays: Record<string, Play> = {
  kimchi(c, row) {
    resetPose(c);
    const at = atCounter(c, 40);
    basin(c, at, m.kimchi);
    const a = 6 * c.t;
    const w = envelope(c.k);
    c.rig.reach(at.x + 8 * Math.cos(a), at.y - 12 + 2 * Math.sin(a), 'front', w);
    c.rig.reach(at.x - 8 * Math.cos(a), at.y - 12 - 2 * Math.sin(a), 'back', w);
    for (let i = 0; i < 5; i++) disc(c.fx, at.x + 10 * Math.cos(a + i * 1.3), at.y - 11 - 4 * Math.abs(Math.sin(a + i)), 1.4, m.kimchi);
    aroma(c.fx, at.x, at.y - 16, c.t, m.kimchi);
    c.rig.lookAt(at.x, at.y - 10);
    c.rig.setMood(c.k > 0.6 ? 'happy' : 'calm');
    if (c.k > 0.6) c.say(pickLine(c, row.lines!));
  },

  crack(c) {
    resetPose(c);
    const at = atCounter(c, 38);
    c.fx.moveTo(at.x - 8, at.y - 6).quadraticCurveTo(at.x, at.y + 2, at.x + 8, at.y - 6).closePath().fill({ color: 0xf4f7f9 }).stroke({ width: 0.8, color: INK });
    if (c.k > 0.55) disc(c.fx, at.x, at.y - 5, 2, m.egg);
    const tap = c.k < 0.45 ? pulse(c.t, 8) : 0;
    const open = smooth(ramp(c.k, 0.45, 0.6));
    const hand = c.rig.reach(at.x, at.y - 12 - 6 * tap, 'front', envelope(c.k));
    if (c.k < 0.45) {
      c.fx.ellipse(hand.x, hand.y + 3, 2.6, 3.2).fill({ color: 0xfbf4e4 }).stroke({ width: 0.5, color: INK });
      if (tap > 0.9) exclaim(c.fx, at.x + c.dir * 8, at.y - 12, 0.5);
    } else if (c.k < 0.7) {
      for (const s of [-1, 1]) c.fx.ellipse(hand.x + s * 3 * (1 + open), hand.y + 3, 2, 2.4).fill({ color: 0xfbf4e4 }).stroke({ width: 0.5, color: INK });
      if (c.k < 0.58) disc(c.fx, hand.x, lerp(hand.y + 4, at.y - 5, ramp(c.k, 0.5, 0.58)), 1.8, m.egg);
    }
    c.rig.lookAt(at.x, at.y - 4);
    c.rig.setMood('calm');
  },

  carrot(c) {
    resetPose(c);
    const at = atCounter(c, 38);
    board(c.fx, at.x, at.y, 26);
    c.fx.roundRect(at.x - c.dir * 14, at.y - 6, c.dir * 16 * (1 - 0.5 * c.k), 3, 1.5).fill({ color: m.carrot }).stroke({ width: 0.5, color: INK });
    const strands = Math.min(14, Math.floor(14 * ramp(c.k, 0.05, 0.95)));
    for (let i = 0; i < strands; i++) strokeLine(c.fx, [at.x + c.dir * (4 + hash1(i) * 10), at.y - 3 - hash1(i + 9) * 3, at.x + c.dir * (9 + hash1(i) * 10), at.y - 4 - hash1(i + 9) * 3], 0.8, m.carrot);
    const stroke = Math.abs(Math.sin(7 * c.t));
    c.rig.reach(at.x - c.dir * 2, at.y - 8 - 8 * stroke, 'front', envelope(c.k));
    holdProps(c, actProps.knife(c.art), 0.35);
    c.rig.reach(at.x - c.dir * 14, at.y - 6, 'back', envelope(c.k));
    c.rig.lookAt(at.x, at.y - 6);
    c.rig.setMood('calm');
  },

  cucumber(c) {
    resetPose(c);
    const at = atCounter(c, 38);
    board(c.fx, at.x, at.y, 26);
    const left = 1 - 0.7 * ramp(c.k, 0.05, 0.95);
    c.fx.roundRect(at.x - c.dir * 14, at.y - 7, c.dir * 18 * left, 4, 2).fill({ color: 0x6aa84f }).stroke({ width: 0.5, color: INK });
    const slices = Math.min(10, Math.floor(10 * ramp(c.k, 0.05, 0.95)));
    for (let i = 0; i < slices; i++) c.fx.ellipse(at.x + c.dir * (8 + (i % 5) * 2.6), at.y - 3.5 - Math.floor(i / 5) * 1.2, 1.8, 1).fill({ color: m.dua });
    c.rig.reach(at.x - c.dir * 14 + c.dir * 18 * left, at.y - 8 - 8 * Math.abs(Math.sin(7 * c.t)), 'front', envelope(c.k));
    holdProps(c, actProps.knife(c.art), 0.35);
    c.rig.reach(at.x - c.dir * 14, at.y - 6, 'back', envelope(c.k));
    c.rig.lookAt(at.x, at.y - 6);
    c.rig.setMood('calm');
  },

  beef(c, row) {
    resetPose(c);
    faceAwayFromPot(c);
    stirPan(c, m.bo, 7);
    c.rig.setMood('calm');
    if (c.k > 0.6) c.say(pickLine(c, row.lines!));
  },

  onion(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const stage = c.k < 0.3 ? 0 : c.k < 0.6 ? 1 : 2;
    const pan = stirPan(c, SHALLOT_STAGES[stage], 9);
    aroma(c.fx, pan.x, pan.y - 10, c.t, 0xc98a3a);
    c.rig.setMood('calm');
  },

  hen(c) {
    resetPose(c);
    faceAwayFromPot(c);
    stirPan(c, m.hen, 8);
    c.rig.setMood('calm');
  },

  wipe(c) {
    wipeTop(c, PINK_CLOTH, 0.6);
  },

  stackbox(c) {
    resetPose(c);
    const at = atCounter(c, 38);
    const s = 5 * ramp(c.k, 0.05, 0.95);
    const stacked = Math.min(5, Math.floor(s));
    for (let i = 0; i < stacked; i++) c.fx.rect(at.x - 11, at.y - 6 - 6 * i, 22, 6).fill({ color: 0xfbfbf6 }).stroke({ width: 0.6, color: INK });
    if (stacked < 5) {
      const p = s - stacked;
      const x = lerp(ahead(c, 14), at.x, smooth(p));
      const y = lerp(at.y - 40, at.y - 6 - 6 * stacked, smooth(p));
      c.rig.reach(x, y - 4, 'front', envelope(c.k));
      c.fx.rect(x - 11, y, 22, 6).fill({ color: 0xfbfbf6 }).stroke({ width: 0.6, color: INK });
    }
    c.rig.lookAt(at.x, at.y - 14);
    c.rig.setMood('calm');
  },

  napkin(c) {
    resetPose(c);
    const at = atCounter(c, 40);
    const rolled = Math.min(4, Math.floor(4 * ramp(c.k, 0.05, 0.95)));
    for (let i = 0; i < rolled; i++) c.fx.roundRect(at.x - 10, at.y - 3 - 3 * i, 20, 3, 1.5).fill({ color: NAPKIN }).stroke({ width: 0.5, color: INK });
    const w = envelope(c.k);
    const roll = 3 * Math.sin(10 * c.t);
    const hands = bodyPoint(c, 40, -108);
    c.rig.reach(hands.x + c.dir * 6 + roll, hands.y, 'front', w);
    c.rig.reach(hands.x - c.dir * 6 - roll, hands.y, 'back', w);
    if (w > 0.5) c.fx.roundRect(hands.x - 10, hands.y - 2, 20, 4, 2).fill({ color: NAPKIN }).stroke({ width: 0.5, color: INK });
    c.rig.lookAt(hands.x, hands.y);
    c.rig.setMood('calm');
  },

  saucemix(c) {
    resetPose(c);
    const at = atCounter(c, 38);
    c.fx.moveTo(at.x - 8, at.y - 6).quadraticCurveTo(at.x, at.y + 2, at.x + 8, at.y - 6).closePath().fill({ color: 0xf4f7f9 }).stroke({ width: 0.8, color: INK });
    const dark = ramp(c.k, 0.1, 0.9);
    c.fx.ellipse(at.x, at.y - 6, 7, 1.6).fill({ color: dark > 0.6 ? 0x8a2a1f : m.sot });
    if (c.k < 0.45) {
      const hand = c.rig.reach(at.x - c.dir * 10, at.y - 30, 'front', envelope(c.k));
      holdProps(c, actProps.sauce(c.art), 0.35);
      c.rig.held.rotation += c.dir * 2.2;
      if (c.k > 0.1) pourStream(c.fx, hand.x + c.dir * 8, hand.y + 6, at.x, at.y - 6, m.sot, 1.4, c.t);
    } else {
      const a = 9 * c.t;
      c.rig.reach(at.x + 4 * Math.cos(a), at.y - 18 + Math.sin(a), 'front', envelope(c.k));
      holdProps(c, actProps.spoon(c.art), 0.35);
    }
    c.rig.lookAt(at.x, at.y - 4);
    c.rig.setMood('calm');
  },

  taste(c, row) {
    resetPose(c);
    const up = smooth(ramp(c.k, 0.2, 0.4)) * (1 - smooth(ramp(c.k, 0.55, 0.7)));
    reachAngle(c, lerp(10, -60, up), 'front', envelope(c.k));
    holdProps(c, actProps.spoon(c.art), 0.4);
    const burning = c.k >= 0.45;
    if (burning) {
      const brow = bodyPoint(c, 14, -200);
      sweatDrop(c.fx, brow.x, brow.y, c.t);
      sweatDrop(c.fx, brow.x - c.dir * 8, brow.y + 6, c.t + 0.5);
      steamPuffs(c.fx, brow.x, brow.y - 30, c.t, 2, 20, 0.6);
      c.say(pickLine(c, row.lines!));
    }
    c.rig.setMood(burning ? 'surprised' : 'calm', burning);
  },

  gloves(c) {
    resetPose(c);
    const w = envelope(c.k);
    const front = reachAngle(c, lerp(20, -30, w), 'front', w);
    reachAngle(c, lerp(20, -30, w), 'back', w);
    if (w > 0.8) c.fx.ellipse(front.x, front.y, 6, 5).fill({ color: GLOVE, alpha: 0.45 }).stroke({ width: 0.8, color: 0xb9c6cf });
    if (c.k > 0.5) sparkle(c.fx, front.x + 6, front.y - 6, 3 + Math.sin(6 * c.t));
    c.rig.lookAt(front.x, front.y);
    c.rig.setMood('calm');
  },

  egg(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const pan = smallPan(c, ahead(c, 40), m.egg, 3);
    const flip = smooth(ramp(c.k, 0.75, 0.9));
    const flying = c.k > 0.75 && c.k < 0.92;
    const egg = { x: pan.x, y: pan.y - 1 - 16 * Math.sin(flip * Math.PI) };
    c.fx.ellipse(egg.x, egg.y, 7 * Math.abs(Math.cos(flip * Math.PI)) + 1, 2).fill({ color: 0xfbfbf6 });
    disc(c.fx, egg.x, egg.y - 0.5, 2, m.egg);
    c.rig.reach(pan.x - c.dir * 6, pan.y - 12 - (flying ? 12 : 0), 'front', envelope(c.k));
    holdProps(c, actProps.spoon(c.art), 0.4);
    steamPuffs(c.fx, pan.x, pan.y - 4, c.t, 2, 22, 0.5);
    c.rig.lookAt(egg.x, egg.y);
    c.rig.setMood(flying ? 'surprised' : 'calm', flying);
  },

  orders(c, row) {
    writeInBook(c, row.lines!, 0.6);
  },

  tablet(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const hand = reachAngle(c, -12, 'front', w);
    holdProps(c, c.art.phone(), 0.4 * 1.4);
    if (pulse(c.t, 7) > 0.9) c.fx.roundRect(hand.x - 5, hand.y - 9, 10, 14, 2).fill({ color: 0xffffff, alpha: 0.8 });
    c.rig.reach(hand.x + c.dir * 2, hand.y - 4 + 3 * pulse(c.t, 7), 'back', w);
    c.rig.lookAt(hand.x, hand.y);
    c.rig.setMood(c.k > 0.6 ? 'laugh' : 'calm', c.k > 0.6);
    if (c.k > 0.6) c.say(pickLine(c, row.lines!));
  },
};
