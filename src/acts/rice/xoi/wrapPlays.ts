// The sticky-rice stall's work at the counter: wrapping portions in banana
// leaf, toppings of shallots, floss, pork roll, scallion oil and mung bean,
// pressing rice balls, the leaves themselves, parcels stacked and bagged,
// eggs and chicken, the leaking roof, sausage, rice balls and delivery boxes.

import {
  ahead,
  board,
  bodyPoint,
  counterSurface,
  crumbBurst,
  disc,
  drips,
  envelope,
  faceAwayFromPot,
  foamBox,
  glint,
  grain,
  hash1,
  holdProps,
  INK,
  leafMat,
  lerp,
  musicNotes,
  pickFrom,
  pickLine,
  pulse,
  ramp,
  reachAngle,
  resetPose,
  smooth,
  sprinkle,
  strokeLine,
  sweatDrop,
  twinkles,
  WATER,
} from '../../kit';
import { actProps } from '../../props/actProps';
import type { ActFrame, ActPoint, Play } from '../../types';
import { ricePortion, stickyColours as s } from './gear';

const LEAF = 0x7fbf5a;
const CHICKEN = 0xf2dcb0;
const SAUSAGE = 0xc0392b;
const EGG = 0xfbf4e4;
const SHELL = 0xd9c7a8;

/** Turns to the counter and answers a point on its surface d px ahead. */
function atCounter(c: ActFrame, d: number): ActPoint {
  faceAwayFromPot(c);
  return { x: ahead(c, d), y: counterSurface(c) };
}

/** Pinches carried from a bowl to a portion `per` seconds apart; answers how many were dropped. */
function pinchesInto(c: ActFrame, bowl: ActPoint, onto: ActPoint, per: number, colour: number): number {
  const cycle = (c.t % per) / per;
  const over = smooth(ramp(cycle, 0.2, 0.55));
  const hand = c.rig.reach(lerp(bowl.x, onto.x, over), lerp(bowl.y - 8, onto.y - 16, over), 'front', envelope(c.k));
  if (over < 0.9) disc(c.fx, hand.x, hand.y + 2, 1.6, colour);
  else sprinkle(c.fx, hand.x, hand.y + 2, c.t, colour, onto.y - hand.y, 5);
  return Math.floor(c.t / per);
}

/** A small bowl of a topping on the counter. */
function toppingBowl(c: ActFrame, x: number, y: number, colour: number): ActPoint {
  c.fx.ellipse(x, y - 2.5, 7, 2.4).fill({ color: colour }).stroke({ width: 0.6, color: INK });
  c.fx.moveTo(x - 7, y - 2.5).quadraticCurveTo(x, y + 3, x + 7, y - 2.5).stroke({ width: 0.9, color: INK });
  return { x, y: y - 3 };
}

/** A leaf parcel lying on the counter. */
function parcel(c: ActFrame, x: number, y: number): void {
  c.fx.roundRect(x - 8, y - 6, 16, 6, 2).fill({ color: LEAF }).stroke({ width: 0.7, color: INK });
  strokeLine(c.fx, [x, y - 6, x, y], 0.9, 0xd9544d);
}

export const wrapPlays: Record<string, Play> = {
  wrap(c) {
    resetPose(c);
    const at = atCounter(c, 40);
    const folding = smooth(ramp(c.k, 0.15, 0.55));
    const held = c.k > 0.62 && c.k < 0.9;
    if (c.k < 0.62) {
      ricePortion(c, s.xeo, 6 * (1 - folding), at.x);
      if (folding > 0) c.fx.moveTo(at.x - c.dir * 13, at.y - 1).quadraticCurveTo(at.x, at.y - 14 * folding, at.x + c.dir * 6 * folding, at.y - 2).fill({ color: LEAF }).stroke({ width: 0.7, color: INK });
    } else if (!held) parcel(c, at.x, at.y);
    const w = envelope(c.k);
    if (held) {
      reachAngle(c, -30, 'front', w);
      holdProps(c, actProps.leafPack(c.art), 0.45);
    } else {
      c.rig.reach(at.x + c.dir * 6, at.y - 10, 'front', w);
      c.rig.reach(at.x - c.dir * 8, at.y - 8, 'back', w);
    }
    c.rig.lookAt(at.x, at.y - 8);
    c.rig.setMood('calm');
  },

  hanh(c) {
    resetPose(c);
    const at = atCounter(c, 44);
    const rice = ricePortion(c, s.xeo, 7, at.x);
    const bowl = toppingBowl(c, ahead(c, 22), at.y, s.hanh);
    const dropped = Math.min(10, 2 * pinchesInto(c, bowl, rice, 0.83, s.hanh));
    for (let i = 0; i < dropped; i++) grain(c.fx, rice.x + (hash1(i + 7) - 0.5) * 14, rice.y + 2 + hash1(i + 3) * 3, 1.4, s.hanh);
    c.rig.lookAt(rice.x, rice.y);
    c.rig.setMood('happy');
  },

  ruoc(c) {
    resetPose(c);
    const at = atCounter(c, 44);
    const rice = ricePortion(c, s.nep, 7, at.x);
    const bowl = toppingBowl(c, ahead(c, 22), at.y, s.ruoc);
    pinchesInto(c, bowl, rice, 0.9, s.ruoc);
    const layer = ramp(c.k, 0.15, 0.9);
    if (layer > 0) c.fx.ellipse(rice.x, rice.y + 2, 3 + 5 * layer, 1 + 1.6 * layer).fill({ color: s.ruoc });
    c.rig.lookAt(rice.x, rice.y);
    c.rig.setMood('calm');
  },

  chalua(c) {
    resetPose(c);
    const at = atCounter(c, 40);
    const rice = ricePortion(c, s.nep, 7, at.x);
    const w = envelope(c.k);
    const roll = c.rig.reach(rice.x - c.dir * 6, rice.y - 14, 'back', w);
    const tear = Math.abs(Math.sin(4 * c.t));
    c.rig.reach(roll.x + c.dir * (6 + 6 * tear), roll.y + 2, 'front', w);
    holdProps(c, null, 0.8, actProps.chaLua(c.art), 0.4);
    crumbBurst(c.fx, roll.x + c.dir * 8, roll.y, (4 * c.t / Math.PI) % 1, 0xf1dfc4, 4, 8, 6, Math.floor((4 * c.t) / Math.PI));
    const pieces = Math.min(5, Math.floor(5 * ramp(c.k, 0.1, 0.9)));
    for (let i = 0; i < pieces; i++) c.fx.rect(rice.x - 6 + i * 3, rice.y + 1, 2.4, 1.6).fill({ color: 0xf1dfc4 });
    c.rig.lookAt(rice.x, rice.y);
    c.rig.setMood('calm');
  },

  ball(c) {
    resetPose(c);
    const w = envelope(c.k);
    const squeeze = pulse(c.t, 5);
    const at = bodyPoint(c, 40, -110);
    c.rig.reach(at.x + c.dir * (5 - 2 * squeeze), at.y, 'front', w);
    c.rig.reach(at.x - c.dir * (5 - 2 * squeeze), at.y, 'back', w);
    if (w > 0.4) c.fx.ellipse(at.x, at.y, 5 - squeeze, 4 + 0.5 * squeeze).fill({ color: pickFrom(c.r, [s.nep, s.gac, s.xeo, s.la]) }).stroke({ width: 0.6, color: INK });
    const brow = bodyPoint(c, 14, -200);
    if (squeeze > 0.6) sweatDrop(c.fx, brow.x, brow.y, c.t);
    c.rig.lookAt(at.x, at.y);
    c.rig.setMood(squeeze > 0.6 ? 'angry' : 'calm');
  },

  leafwipe(c) {
    resetPose(c);
    const at = atCounter(c, 40);
    for (let i = 0; i < 3; i++) leafMat(c.fx, at.x, at.y - i * 1.5, 26);
    const x = at.x + 10 * Math.sin(6 * c.t);
    c.rig.reach(x, at.y - 6, 'front', envelope(c.k));
    holdProps(c, actProps.rag(c.art), 0.35);
    glint(c.fx, at.x + 4, at.y - 5, 8, 3, 1 - ramp(c.k, 0.1, 0.6));
    if (c.k > 0.6) twinkles(c.fx, at.x, at.y - 6, 28, 6, c.t, 3);
    c.rig.lookAt(at.x, at.y);
    c.rig.setMood('calm');
  },

  leafcut(c) {
    resetPose(c);
    const at = atCounter(c, 44);
    const cuts = Math.min(5, Math.floor(5 * ramp(c.k, 0.1, 0.9)));
    for (let i = 0; i < cuts; i++) c.fx.rect(at.x - 8 + (i % 3) * 6, at.y - 2 - Math.floor(i / 3) * 2, 5, 2).fill({ color: LEAF }).stroke({ width: 0.5, color: INK });
    const w = envelope(c.k);
    const leaf = reachAngle(c, -10, 'back', w);
    const snip = Math.sin(10 * c.t) > 0;
    c.rig.reach(leaf.x + c.dir * 10, leaf.y + 2, 'front', w);
    holdProps(c, actProps.scissors(c.art), 0.35, actProps.leaf(c.art), 0.4 * (1 - 0.6 * ramp(c.k, 0.1, 0.9)));
    if (snip) crumbBurst(c.fx, leaf.x + c.dir * 8, leaf.y, (10 * c.t / Math.PI) % 1, LEAF, 3, 6, 6, Math.floor((10 * c.t) / Math.PI));
    c.rig.lookAt(leaf.x, leaf.y);
    c.rig.setMood('calm');
  },

  stack(c) {
    resetPose(c);
    const at = atCounter(c, 40);
    const s4 = 4 * ramp(c.k, 0.05, 0.95);
    const stacked = Math.min(4, Math.floor(s4));
    for (let i = 0; i < stacked; i++) parcel(c, at.x, at.y - 6 * i);
    const p = s4 - stacked;
    if (stacked < 4) {
      const x = lerp(ahead(c, 20), at.x, smooth(p));
      const y = lerp(at.y - 30, at.y - 6 * stacked, smooth(p));
      c.rig.reach(x, y - 6, 'front', envelope(c.k));
      parcel(c, x, y);
    }
    c.rig.lookAt(at.x, at.y - 10);
    c.rig.setMood('happy');
  },

  bag(c, row) {
    resetPose(c);
    const at = atCounter(c, 42);
    c.fx.moveTo(at.x - 12, at.y - 24).lineTo(at.x + 12, at.y - 24).lineTo(at.x + 10, at.y).lineTo(at.x - 10, at.y).closePath().fill({ color: 0xf4f8fb, alpha: 0.7 }).stroke({ width: 0.8, color: INK });
    const inside = Math.min(3, Math.floor(c.t / 0.83));
    for (let i = 0; i < inside; i++) parcel(c, at.x, at.y - 2 - 6 * i);
    const p = (c.t % 0.83) / 0.83;
    if (inside < 3) {
      const x = lerp(ahead(c, 18), at.x, smooth(p));
      const y = lerp(at.y - 34, at.y - 2 - 6 * inside, smooth(p));
      c.rig.reach(x, y - 6, 'front', envelope(c.k));
      parcel(c, x, y);
    }
    c.rig.lookAt(at.x, at.y - 10);
    c.rig.setMood('happy');
    if (c.k > 0.6) c.say(pickLine(c, row.lines!));
  },

  dau(c) {
    resetPose(c);
    const at = atCounter(c, 40);
    board(c.fx, at.x, at.y, 26);
    const left = 1 - 0.6 * ramp(c.k, 0.05, 0.95);
    c.fx.rect(at.x - 6, at.y - 3 - 10 * left, 12, 10 * left).fill({ color: s.dau }).stroke({ width: 0.6, color: INK });
    const shavings = Math.min(8, Math.floor(8 * ramp(c.k, 0.1, 0.95)));
    for (let i = 0; i < shavings; i++) c.fx.ellipse(at.x + c.dir * (10 + (i % 4) * 3), at.y - 4 - Math.floor(i / 4) * 1.4, 2, 0.9).fill({ color: s.dau });
    const stroke = (2 * c.t) % 1;
    c.rig.reach(at.x - c.dir * 4 + c.dir * 10 * stroke, at.y - 3 - 10 * left, 'front', envelope(c.k));
    holdProps(c, actProps.knife(c.art), 0.35);
    crumbBurst(c.fx, at.x + c.dir * 4, at.y - 3 - 10 * left, stroke, s.dau, 4, 8, 8, Math.floor(2 * c.t));
    c.rig.lookAt(at.x, at.y - 6);
    c.rig.setMood('calm');
  },

  mo(c) {
    resetPose(c);
    const at = atCounter(c, 42);
    const rice = ricePortion(c, s.nep, 7, at.x);
    const dotted = Math.min(8, Math.floor(8 * ramp(c.k, 0.25, 0.8)));
    for (let i = 0; i < dotted; i++) disc(c.fx, rice.x + (hash1(i + 31) - 0.5) * 14, rice.y + 2 + hash1(i + 37) * 3, 1, s.mo);
    const hand = c.rig.reach(rice.x - c.dir * 4, rice.y - 20, 'front', envelope(c.k));
    holdProps(c, actProps.spoon(c.art), 0.4);
    if (c.k > 0.25 && c.k < 0.8) drips(c.fx, hand.x + c.dir * 4, hand.y + 14, c.t, s.mo, 2, rice.y - hand.y - 12);
    c.rig.lookAt(rice.x, rice.y);
    c.rig.setMood('happy');
  },

  egg(c) {
    resetPose(c);
    const at = atCounter(c, 44);
    c.fx.moveTo(at.x - 10, at.y - 8).lineTo(at.x + 10, at.y - 8).lineTo(at.x + 8, at.y).lineTo(at.x - 8, at.y).closePath().fill({ color: 0xc9a06a }).stroke({ width: 0.8, color: INK });
    const peeled = 3 + Math.min(4, Math.floor(4 * ramp(c.k, 0.1, 0.95)));
    for (let i = 0; i < peeled; i++) c.fx.ellipse(at.x - 6 + (i % 4) * 4, at.y - 9 - Math.floor(i / 4) * 3, 2.2, 2.6).fill({ color: EGG }).stroke({ width: 0.4, color: INK });
    const w = envelope(c.k);
    const egg = reachAngle(c, -6, 'back', w);
    c.fx.ellipse(egg.x, egg.y - 3, 2.6, 3.2).fill({ color: (4 * c.k) % 1 > 0.6 ? EGG : SHELL }).stroke({ width: 0.5, color: INK });
    c.rig.reach(egg.x + c.dir * 4, egg.y - 4 + 2 * Math.sin(14 * c.t), 'front', w);
    sprinkle(c.fx, egg.x, egg.y, c.t, SHELL, at.y - egg.y, 3, 1.2);
    c.rig.lookAt(egg.x, egg.y);
    c.rig.setMood('calm');
  },

  ga(c) {
    resetPose(c);
    const at = atCounter(c, 36);
    board(c.fx, at.x, at.y, 26);
    c.fx.ellipse(at.x - c.dir * 4, at.y - 6, 7 * (1 - 0.5 * c.k), 4).fill({ color: CHICKEN }).stroke({ width: 0.6, color: INK });
    const shreds = Math.min(9, Math.floor(9 * ramp(c.k, 0.1, 0.95)));
    for (let i = 0; i < shreds; i++) strokeLine(c.fx, [at.x + c.dir * (8 + (i % 3) * 3), at.y - 4 - Math.floor(i / 3) * 1.6, at.x + c.dir * (12 + (i % 3) * 3), at.y - 5 - Math.floor(i / 3) * 1.6], 1.2, CHICKEN);
    const pull = Math.abs(Math.sin(5 * c.t));
    const w = envelope(c.k);
    c.rig.reach(at.x - c.dir * (2 + 4 * pull), at.y - 8, 'back', w);
    c.rig.reach(at.x + c.dir * (2 + 4 * pull), at.y - 8, 'front', w);
    c.rig.lookAt(at.x, at.y - 6);
    c.rig.setMood('calm');
  },

  raindrip(c) {
    resetPose(c);
    const at = atCounter(c, 40);
    const moved = smooth(ramp(c.k, 0.3, 0.7));
    const leaves = { x: lerp(at.x, ahead(c, 22), moved), y: at.y };
    for (let i = 0; i < 3; i++) leafMat(c.fx, leaves.x, leaves.y - i * 1.5, 26);
    c.fx.ellipse(at.x, at.y - 0.5, 2 + 8 * ramp(c.k, 0.3, 1), 1 + 1.4 * ramp(c.k, 0.3, 1)).fill({ color: WATER, alpha: 0.85 });
    drips(c.fx, at.x, at.y - 120, c.t, WATER, 2, 116);
    const w = envelope(c.k);
    c.rig.reach(leaves.x + c.dir * 10, leaves.y - 6, 'front', w);
    c.rig.reach(leaves.x - c.dir * 10, leaves.y - 6, 'back', w);
    c.rig.lookAt(at.x, at.y - 40);
    c.rig.setMood(moved < 1 ? 'surprised' : 'calm', moved < 1);
  },

  lapxuong(c) {
    resetPose(c);
    const at = atCounter(c, 36);
    board(c.fx, at.x, at.y, 26);
    const cut = ramp(c.k, 0.05, 0.95);
    c.fx.roundRect(at.x - c.dir * 12, at.y - 6, c.dir * 18 * (1 - 0.5 * cut), 3.2, 1.6).fill({ color: SAUSAGE }).stroke({ width: 0.5, color: INK });
    for (let i = 0; i < Math.floor(8 * cut); i++) c.fx.ellipse(at.x + c.dir * (6 + (i % 4) * 3), at.y - 4 - Math.floor(i / 4) * 1.6, 1.4, 1).fill({ color: SAUSAGE });
    const chop = Math.abs(Math.sin(6 * c.t));
    c.rig.reach(at.x, at.y - 8 - 8 * chop, 'front', envelope(c.k));
    holdProps(c, actProps.knife(c.art), 0.35);
    c.rig.reach(at.x - c.dir * 12, at.y - 6, 'back', envelope(c.k));
    c.rig.lookAt(at.x, at.y - 6);
    c.rig.setMood('calm');
  },

  vo(c) {
    resetPose(c);
    const w = envelope(c.k);
    const at = bodyPoint(c, 40, -112);
    const roll = 4 * Math.sin(8 * c.t);
    c.rig.reach(at.x + c.dir * 5 + roll, at.y - 3, 'front', w);
    c.rig.reach(at.x - c.dir * 5 - roll, at.y + 3, 'back', w);
    if (w > 0.4) c.fx.circle(at.x, at.y, 4).fill({ color: s.dau }).stroke({ width: 0.6, color: INK });
    if (c.k > 0.6) {
      const mouth = bodyPoint(c, 18, -188);
      musicNotes(c.fx, mouth.x, mouth.y, c.t, 1, c.dir);
    }
    c.rig.lookAt(at.x, at.y);
    c.rig.setMood('happy');
  },

  ship(c, row) {
    resetPose(c);
    const at = atCounter(c, 40);
    const open = 1 - smooth(ramp(c.k, 0.45, 0.7));
    foamBox(c.fx, at.x, at.y, open, s.gac);
    if (c.k < 0.45) {
      const hand = c.rig.reach(at.x, at.y - 18, 'front', envelope(c.k));
      disc(c.fx, hand.x, hand.y + 4, 2.4, s.gac);
    } else if (c.k < 0.72) c.rig.reach(at.x - c.dir * 10, at.y - 16 + 8 * open, 'front', envelope(c.k));
    else {
      resetPose(c, 'phone');
      holdProps(c, c.art.phone(), 0.6);
      twinkles(c.fx, at.x, at.y - 14, 20, 8, c.t, 1);
    }
    c.rig.lookAt(at.x, at.y - 8);
    c.rig.setMood('happy', c.k > 0.75);
    if (c.k > 0.75) c.say(pickLine(c, row.lines!));
  },
};
