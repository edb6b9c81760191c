// The mixed-rice stall's bowls: mixing, tossing and topping them, sauce and
// sesame, rice from the pot, boxes to go, presenting a bowl, setting out
// bowls before noon, bagging orders, a hurried lunch, seaweed, the rain
// cover, the fly and the rice pot's lid.

import {
  ahead,
  CHOPSTICK,
  counterBase,
  counterSurface,
  disc,
  envelope,
  exclaim,
  faceAwayFromPot,
  faceToward,
  fly,
  foamBox,
  hash1,
  holdProps,
  INK,
  lerp,
  liftPotLid,
  pickLine,
  plasticSheet,
  potSpot,
  rainStreaks,
  ramp,
  reachAngle,
  resetPose,
  smooth,
  sparkle,
  sprinkle,
  steamPuffs,
  strokeLine,
  swoosh,
  twinkles,
} from '../../kit';
import { actProps } from '../../props/actProps';
import type { Play } from '../../types';
import { TOPPINGS, mixedRiceColours as m, riceBowl } from './gear';


export const bowlPlays: Record<string, Play> = {
  mix(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const mixed = ramp(c.k, 0.1, 0.7);
    const bowl = riceBowl(c, Math.round(5 * (1 - mixed)), ahead(c, 40), mixed);
    const a = 10 * c.t;
    const tip = { x: bowl.x + 5 * Math.cos(a), y: bowl.y + 1 + Math.sin(a) };
    const hand = c.rig.reach(tip.x - c.dir * 6, tip.y - 20, 'front', envelope(c.k));
    strokeLine(c.fx, [hand.x, hand.y, tip.x, tip.y], 1.2, CHOPSTICK);
    strokeLine(c.fx, [hand.x + 1.5, hand.y, tip.x + 1.5, tip.y], 1.2, CHOPSTICK);
    if (Math.sin(3 * c.t) > 0.7) disc(c.fx, bowl.x + c.dir * 8, bowl.y - 6, 1.2, m.rau);
    c.rig.lookAt(bowl.x, bowl.y);
    c.rig.setMood('calm');
  },

  toss(c) {
    resetPose(c);
    const w = envelope(c.k);
    const tilt = Math.sin(9 * c.t);
    const at = { x: ahead(c, 30), y: c.y - 100 - 4 * Math.max(0, tilt) };
    c.rig.reach(at.x + c.dir * 8, at.y, 'front', w);
    c.rig.reach(at.x - c.dir * 8, at.y, 'back', w);
    if (w < 0.4) return;
    c.fx.setTransform(Math.cos(0.2 * tilt), Math.sin(0.2 * tilt), -Math.sin(0.2 * tilt), Math.cos(0.2 * tilt), at.x, at.y + 8);
    c.fx.moveTo(-12, -6).quadraticCurveTo(0, 6, 12, -6).closePath().fill({ color: 0xf4f7f9 }).stroke({ width: 0.8, color: INK });
    c.fx.ellipse(0, -6, 11, 2).fill({ color: 0xe8a868 });
    c.fx.resetTransform();
    if (tilt > 0.8) TOPPINGS.forEach((colour, i) => disc(c.fx, at.x - 6 + i * 3, at.y - 2 - 6 * Math.abs(Math.sin(9 * c.t + i)), 1.4, colour));
    swoosh(c.fx, at.x, at.y, 18, -2.6, -0.6, 0.4);
    c.rig.lookAt(at.x, at.y);
    c.rig.setMood('happy');
  },

  topping(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const s = 5 * ramp(c.k, 0.05, 0.9);
    const laid = Math.min(5, Math.floor(s));
    const bowl = riceBowl(c, laid);
    const tray = { x: ahead(c, 18), y: counterSurface(c) };
    c.fx.rect(tray.x - 10, tray.y - 3, 20, 3).fill({ color: 0xf4f7f9 }).stroke({ width: 0.6, color: INK });
    const p = s - laid;
    if (laid < 5) {
      const hand = c.rig.reach(lerp(tray.x, bowl.x, smooth(p)), lerp(tray.y - 16, bowl.y - 16, smooth(p)), 'front', envelope(c.k));
      holdProps(c, actProps.tongs(c.art), 0.35);
      disc(c.fx, hand.x, hand.y + 12, 1.8, TOPPINGS[laid]);
    } else {
      c.rig.reach(bowl.x, bowl.y - 20, 'front', envelope(c.k));
      sparkle(c.fx, bowl.x + 4, bowl.y - 8, 4);
    }
    c.rig.lookAt(bowl.x, bowl.y);
    c.rig.setMood('calm');
  },

  sauce(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const bowl = riceBowl(c, 4);
    const strokes = Math.min(6, Math.floor(6 * ramp(c.k, 0.15, 0.9)));
    const points: number[] = [];
    for (let i = 0; i <= strokes; i++) points.push(bowl.x - 8 + (16 * i) / 6, bowl.y + (i % 2 ? 1.5 : -1.5));
    strokeLine(c.fx, points, 1.2, m.sot);
    const sway = 6 * Math.sin(4 * c.t);
    const hand = c.rig.reach(bowl.x + sway, bowl.y - 30, 'front', envelope(c.k));
    holdProps(c, actProps.sauce(c.art), 0.35);
    c.rig.held.rotation += Math.PI;
    if (c.k > 0.15 && c.k < 0.9) strokeLine(c.fx, [hand.x, hand.y + 12, points.at(-2)!, points.at(-1)!], 1, m.sot);
    c.rig.lookAt(bowl.x, bowl.y);
    c.rig.setMood('calm');
  },

  sesame(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const bowl = riceBowl(c, 5);
    const settled = Math.min(10, Math.floor(10 * ramp(c.k, 0.15, 0.9)));
    for (let i = 0; i < settled; i++) disc(c.fx, bowl.x + (hash1(i + 51) - 0.5) * 16, bowl.y - 0.5 + hash1(i + 53) * 1.5, 0.6, m.me);
    const hand = c.rig.reach(bowl.x + 2 * Math.sin(20 * c.t), bowl.y - 30, 'front', envelope(c.k));
    holdProps(c, actProps.shaker(c.art, m.me), 0.35);
    c.rig.held.rotation += Math.PI;
    sprinkle(c.fx, hand.x, hand.y + 10, c.t, m.me, bowl.y - hand.y - 10, 6, 1);
    c.rig.lookAt(bowl.x, bowl.y);
    c.rig.setMood('calm');
  },

  rice(c) {
    resetPose(c);
    const pot = potSpot(c);
    steamPuffs(c.fx, pot.x, pot.y - 4, c.t, 3, 30, 0.5, 9);
    const bowl = { x: ahead(c, 36), y: counterSurface(c) };
    const half = (2 * c.k) % 1;
    const full = Math.min(1, ramp(c.k, 0.2, 0.95));
    riceBowl(c, 0, bowl.x, 0);
    if (full < 0.5) c.fx.ellipse(bowl.x, bowl.y - 15, 10, 2).fill({ color: 0xf4f7f9 });
    faceToward(c, half < 0.5 ? pot.x : bowl.x);
    const hand = c.rig.reach(lerp(pot.x, bowl.x, smooth(ramp(half, 0.3, 0.7))), lerp(pot.y - 14, bowl.y - 26, smooth(ramp(half, 0.3, 0.7))), 'front', envelope(c.k));
    holdProps(c, actProps.paddle(c.art), 0.4);
    if (half > 0.2 && half < 0.75) disc(c.fx, hand.x, hand.y + 14, 3, m.rice);
    c.rig.lookAt(hand.x, hand.y + 10);
    c.rig.setMood('calm');
  },

  box(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const at = { x: ahead(c, 40), y: counterSurface(c) };
    const closed = smooth(ramp(c.k, 0.2, 0.55));
    foamBox(c.fx, at.x, at.y, 1 - closed, 0xe8a868);
    const sticks = c.k > 0.55;
    if (c.k > 0.7) {
      strokeLine(c.fx, [at.x - 12, at.y - 18, at.x + 12, at.y - 17], 1, CHOPSTICK);
      strokeLine(c.fx, [at.x - 12, at.y - 17, at.x + 12, at.y - 16], 1, CHOPSTICK);
    }
    const hand = c.rig.reach(at.x - c.dir * 8, at.y - 18 - (sticks ? 6 : 0), 'front', envelope(c.k));
    if (sticks && c.k <= 0.7) strokeLine(c.fx, [hand.x, hand.y, hand.x + c.dir * 20, hand.y + 2], 1, CHOPSTICK);
    if (c.k > 0.8) twinkles(c.fx, at.x, at.y - 14, 20, 6, c.t, 2);
    c.rig.lookAt(at.x, at.y - 10);
    c.rig.setMood('calm');
  },

  show(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const hand = reachAngle(c, lerp(30, -30, w), 'front', w);
    holdProps(c, actProps.bowl(c.art), 0.4);
    steamPuffs(c.fx, hand.x, hand.y - 10, c.t, 2, 20, 0.5);
    sparkle(c.fx, hand.x + 10, hand.y - 14, 3 + Math.sin(6 * c.t));
    c.rig.lookAt(ahead(c, 200), hand.y);
    c.rig.setMood('laugh', w > 0.9);
    if (w > 0.9) c.say(pickLine(c, row.lines!));
  },

  bowls(c, row) {
    resetPose(c);
    faceAwayFromPot(c);
    const s = 3 * ramp(c.k, 0.05, 0.8);
    const out = Math.min(3, Math.floor(s));
    for (let i = 0; i < out; i++) riceBowl(c, 0, ahead(c, 22 + 13 * i));
    if (out < 3) c.rig.reach(lerp(ahead(c, 10), ahead(c, 22 + 13 * out), smooth(s - out)), counterSurface(c) - 20, 'front', envelope(c.k));
    c.rig.lookAt(ahead(c, 36), counterSurface(c));
    c.rig.setMood('calm');
    if (out === 3) c.say(pickLine(c, row.lines!));
  },

  bag(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const at = { x: ahead(c, 42), y: counterSurface(c) };
    c.fx.moveTo(at.x - 14, at.y - 26).lineTo(at.x + 14, at.y - 26).lineTo(at.x + 12, at.y).lineTo(at.x - 12, at.y).closePath().fill({ color: 0xf4f8fb, alpha: 0.7 }).stroke({ width: 0.8, color: INK });
    const inside = Math.min(2, Math.floor(c.t / 0.9));
    for (let i = 0; i < inside; i++) c.fx.rect(at.x - 10, at.y - 8 - 8 * i, 20, 7).fill({ color: 0xfbfbf6 }).stroke({ width: 0.6, color: INK });
    if (inside < 2) {
      const p = (c.t % 0.9) / 0.9;
      const x = lerp(ahead(c, 18), at.x, smooth(p));
      const y = lerp(at.y - 36, at.y - 8 - 8 * inside, smooth(p));
      c.rig.reach(x, y - 4, 'front', envelope(c.k));
      c.fx.rect(x - 10, y, 20, 7).fill({ color: 0xfbfbf6 }).stroke({ width: 0.6, color: INK });
    }
    c.rig.lookAt(at.x, at.y - 10);
    c.rig.setMood('happy');
  },

  lunch(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const bowl = reachAngle(c, -10, 'back', w);
    holdProps(c, null, 0.8, actProps.bowl(c.art), 0.4);
    const scoop = Math.max(0, Math.sin(3 * c.t));
    const mouth = { x: ahead(c, 14), y: c.y - 118 };
    const hand = c.rig.reach(lerp(bowl.x, mouth.x + c.dir * 6, scoop), lerp(bowl.y - 6, mouth.y + 6, scoop), 'front', w);
    strokeLine(c.fx, [hand.x, hand.y, hand.x - c.dir * 12 * (1 - scoop), hand.y + 10 - 12 * scoop], 1.1, CHOPSTICK);
    c.rig.setMood('happy', Math.sin(12 * c.t) > 0);
    if (c.k > 0.5) c.say(pickLine(c, row.lines!));
  },

  seaweed(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const bowl = riceBowl(c, 3);
    const w = envelope(c.k);
    const sheet = c.rig.reach(bowl.x - c.dir * 6, bowl.y - 30, 'back', w);
    c.fx.rect(sheet.x - 4, sheet.y - 2, 8, 10 * (1 - 0.6 * c.k)).fill({ color: 0x2f3a2a });
    c.rig.reach(sheet.x + c.dir * 8, sheet.y + 4, 'front', w);
    holdProps(c, actProps.scissors(c.art), 0.3);
    sprinkle(c.fx, sheet.x, sheet.y + 10, c.t, 0x2f3a2a, bowl.y - sheet.y - 10, 5, 1.2);
    c.rig.lookAt(bowl.x, bowl.y);
    c.rig.setMood('calm');
  },

  raincover(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const bowl = riceBowl(c, 5);
    const over = smooth(ramp(c.k, 0.15, 0.7));
    const x0 = bowl.x - c.dir * 20;
    const x1 = lerp(x0, bowl.x + c.dir * 20, over);
    plasticSheet(c.fx, Math.min(x0, x1), bowl.y - 14, Math.max(x0, x1), counterSurface(c) - 1);
    const w = envelope(c.k);
    c.rig.reach(x1, bowl.y - 14, 'front', w);
    c.rig.reach(x0, bowl.y - 14, 'back', w);
    rainStreaks(c.fx, c.counterX - 100, c.counterX + 100, counterBase(c) - 185, c.t);
    c.rig.lookAt(bowl.x, bowl.y);
    c.rig.setMood('sad');
  },

  flies(c, row) {
    resetPose(c);
    faceAwayFromPot(c);
    const bowl = riceBowl(c, 5);
    const down = c.k >= 0.6;
    const fx = down ? bowl.x + c.dir * 14 : bowl.x + 10 * Math.sin(5 * c.t);
    const fy = down ? counterSurface(c) - 1 : bowl.y - 16 + 5 * Math.cos(7 * c.t);
    fly(c.fx, fx, fy, c.t, down);
    const raise = smooth(ramp(c.k, 0.45, 0.6));
    c.rig.reach(fx, down ? fy - 4 : fy - 30 * raise, 'front', envelope(c.k));
    holdProps(c, actProps.rag(c.art), 0.35);
    if (down && c.k < 0.75) exclaim(c.fx, fx, fy - 6, 0.6);
    c.rig.lookAt(fx, fy);
    c.rig.setMood(down ? 'laugh' : 'angry', down);
    if (down) c.say(pickLine(c, row.lines!));
  },

  lid(c, row) {
    liftPotLid(c, row.lines!);
  },
};
