// The sticky-rice stall's work at the steamer and its mornings: fluffing
// and tasting the rice, a burnt hand, the lid and the water, the crust,
// soaking tomorrow's rice, colouring it with gac, the rain, and the early
// coffee, yawn and greetings.

import {
  ahead,
  aroma,
  bodyPoint,
  COFFEE_AROMA,
  counterSurface,
  crumbBurst,
  envelope,
  exclaim,
  faceAwayFromPot,
  faceToward,
  heart,
  heldPoint,
  holdProps,
  INK,
  lerp,
  liftPotLid,
  musicNotes,
  oval,
  pickFrom,
  pickLine,
  PINK_CLOTH,
  plasticSheet,
  pourStream,
  ramp,
  reachAngle,
  resetPose,
  shooFly,
  smooth,
  sprinkle,
  WATER,
  wipeTop,
  zLetter,
} from '../../kit';
import { actProps } from '../../props/actProps';
import type { ActFrame, Play } from '../../types';
import { potSteam, ricePortion, stickyColours as s } from './gear';

const PADDLE = 0.45;
const CRUST = 0xb8844a;

/** Turns to the steamer and answers it with its steam. */
function atPot(c: ActFrame, steam = 0.4) {
  const pot = potSteam(c, steam);
  faceToward(c, pot.x);
  return pot;
}

export const potPlays: Record<string, Play> = {
  scoop(c) {
    resetPose(c);
    const cycle = (c.t % 0.77) / 0.77;
    const lift = Math.sin(cycle * Math.PI);
    const pot = atPot(c, 0.3 + 0.4 * lift);
    const hand = c.rig.reach(pot.x + 6 * Math.sin(5 * c.t), pot.y - 14 - 24 * lift, 'front', envelope(c.k));
    holdProps(c, actProps.paddle(c.art), PADDLE);
    const blade = heldPoint(c, hand, 0, 32, PADDLE);
    if (lift > 0.3) oval(c.fx, blade.x, blade.y - 3, 6, 3, pickFrom(c.r, [s.nep, s.xeo, s.gac]), 1, INK, 0.6);
    c.rig.lookAt(pot.x, pot.y);
    c.rig.setMood('calm');
  },

  hot(c, row) {
    resetPose(c);
    const pot = atPot(c, 0.6);
    const burnt = c.k >= 0.3;
    const mouth = bodyPoint(c, 20, -175);
    const hand = burnt ? c.rig.reach(mouth.x, mouth.y + 4, 'front', envelope(c.k, 0.1, 0.15)) : c.rig.reach(pot.x, pot.y - 12, 'front', envelope(c.k, 0.1, 0.15));
    if (burnt) {
      for (let i = 0; i < 3; i++) c.fx.circle(hand.x + c.dir * (6 + 4 * i), hand.y - 2 + Math.sin(10 * c.t + i), 1.6 - 0.3 * i).fill({ color: 0xffffff, alpha: 0.7 });
      const head = bodyPoint(c, 6, -238);
      exclaim(c.fx, head.x, head.y);
      c.say(pickLine(c, row.lines!));
    }
    c.rig.lookAt(hand.x, hand.y);
    c.rig.setMood(burnt ? 'surprised' : 'calm', burnt);
  },

  lid(c, row) {
    liftPotLid(c, row.lines!);
  },

  water(c) {
    resetPose(c);
    const pouring = c.k > 0.2 && c.k < 0.8;
    const pot = atPot(c, pouring ? 0.7 : 0.4);
    const tip = 0.9 * smooth(ramp(c.k, 0.2, 0.3)) * (1 - smooth(ramp(c.k, 0.75, 0.85)));
    const hand = reachAngle(c, -22, 'front', envelope(c.k));
    holdProps(c, actProps.jug(c.art, WATER), 0.4);
    c.rig.held.rotation += c.dir * tip;
    if (pouring) {
      const spout = heldPoint(c, hand, 22, -22, 0.4, c.dir * tip);
      pourStream(c.fx, spout.x, spout.y, pot.x, pot.y - 4, WATER, 2.2, c.t);
    }
    c.rig.lookAt(pot.x, pot.y);
    c.rig.setMood('calm');
  },

  taste(c, row) {
    resetPose(c);
    const pot = atPot(c);
    const mouth = bodyPoint(c, 20, -175);
    const toMouth = smooth(ramp(c.k, 0.25, 0.45)) * (1 - smooth(ramp(c.k, 0.8, 0.95)));
    const hand = c.rig.reach(lerp(pot.x, mouth.x, toMouth), lerp(pot.y - 10, mouth.y + 4, toMouth), 'front', envelope(c.k));
    if (c.k > 0.2 && c.k < 0.5) oval(c.fx, hand.x, hand.y - 2, 2.4, 1.6, s.nep);
    if (c.k > 0.7) {
      const head = bodyPoint(c, 0, -230);
      heart(c.fx, head.x, head.y - 16 * ramp(c.k, 0.7, 1), 4, undefined, 1 - ramp(c.k, 0.9, 1));
      c.say(pickLine(c, row.lines!));
    }
    c.rig.setMood(c.k > 0.7 ? 'laugh' : 'calm', c.k > 0.45);
  },

  scrape(c, row) {
    resetPose(c);
    const pot = atPot(c, 0.2);
    const hand = c.rig.reach(pot.x + pot.rx * 0.5 * Math.sin(9 * c.t), pot.y - 8, 'front', envelope(c.k));
    holdProps(c, actProps.paddle(c.art), PADDLE);
    crumbBurst(c.fx, hand.x, pot.y - 4, (3 * c.t) % 1, CRUST, 5, 12, 12, Math.floor(3 * c.t));
    c.rig.lookAt(pot.x, pot.y);
    c.rig.setMood('calm');
    if (c.k > 0.5) c.say(pickLine(c, row.lines!));
  },

  raincover(c, row) {
    resetPose(c);
    const pot = atPot(c, 0.3);
    const over = smooth(ramp(c.k, 0.15, 0.7));
    const x0 = pot.x - pot.rx - 4;
    const x1 = lerp(x0 + 4, pot.x + pot.rx + 4, over);
    plasticSheet(c.fx, Math.min(x0, x1), pot.y - 16, Math.max(x0, x1), pot.y + 10);
    const w = envelope(c.k);
    c.rig.reach(x1, pot.y - 16, 'front', w);
    c.rig.reach(x0, pot.y - 16, 'back', w);
    c.rig.lookAt(pot.x, pot.y);
    c.rig.setMood('sad');
    if (c.k > 0.5) c.say(pickLine(c, row.lines!));
  },

  soak(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const y = counterSurface(c);
    const basin = { x: ahead(c, 40), y };
    c.fx.moveTo(basin.x - 16, y - 10).lineTo(basin.x + 16, y - 10).lineTo(basin.x + 12, y).lineTo(basin.x - 12, y).closePath().fill({ color: 0x7fb6d9 }).stroke({ width: 0.9, color: INK });
    c.fx.ellipse(basin.x, y - 10, 14, 2.4).fill({ color: WATER });
    const spread = ramp(c.k, 0.15, 0.85);
    c.fx.ellipse(basin.x, y - 10, 3 + 10 * spread, 1 + 1.2 * spread).fill({ color: s.nep });
    const tip = smooth(ramp(c.k, 0.1, 0.2)) * (1 - smooth(ramp(c.k, 0.85, 0.95)));
    const hand = c.rig.reach(basin.x - c.dir * 10, y - 40, 'front', envelope(c.k), true);
    c.fx.roundRect(hand.x - 7, hand.y - 6, 14, 12, 3).fill({ color: 0xf4f0e6 }).stroke({ width: 0.8, color: INK });
    if (tip > 0.5) sprinkle(c.fx, hand.x + c.dir * 6, hand.y + 6, c.t, s.nep, y - 10 - hand.y - 6, 8);
    c.rig.lookAt(basin.x, y - 10);
    c.rig.setMood('calm');
  },

  gac(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const y = counterSurface(c);
    const basin = { x: ahead(c, 40), y };
    c.fx.moveTo(basin.x - 16, y - 10).lineTo(basin.x + 16, y - 10).lineTo(basin.x + 12, y).lineTo(basin.x - 12, y).closePath().fill({ color: 0xd6dde3 }).stroke({ width: 0.9, color: INK });
    c.fx.ellipse(basin.x, y - 10, 14, 2.4).fill({ color: c.k > 0.5 ? s.gac : s.nep });
    const a = 6 * c.t;
    const w = envelope(c.k);
    c.rig.reach(basin.x + 8 * Math.cos(a), y - 12 + 2 * Math.sin(a), 'front', w);
    c.rig.reach(basin.x - 8 * Math.cos(a), y - 12 - 2 * Math.sin(a), 'back', w);
    for (let i = 0; i < 5; i++) c.fx.circle(basin.x + 10 * Math.cos(a + i * 1.2), y - 11 + 1.5 * Math.sin(a + i * 1.2), 1).fill({ color: i % 2 ? s.gac : s.nep });
    c.rig.lookAt(basin.x, y - 10);
    c.rig.setMood('calm');
  },

  coffee(c) {
    resetPose(c);
    const up = smooth(ramp(c.k, 0.25, 0.4)) * (1 - smooth(ramp(c.k, 0.65, 0.8)));
    reachAngle(c, lerp(10, -52, up), 'front', envelope(c.k));
    holdProps(c, actProps.coffee(c.art), 0.42);
    if (c.k > 0.85) {
      const face = bodyPoint(c, 18, -190);
      aroma(c.fx, face.x, face.y, c.t, COFFEE_AROMA);
    }
    c.rig.look(30, -20 * up);
    c.rig.setMood(c.k > 0.85 ? 'happy' : 'calm');
  },

  yawn(c) {
    resetPose(c);
    const w = envelope(c.k);
    reachAngle(c, lerp(80, -34, w), 'front', w);
    reachAngle(c, lerp(80, -26, w), 'back', w);
    c.rig.look(10, -80 * w);
    const top = w > 0.9;
    if (top) {
      const z = bodyPoint(c, 16, -235);
      zLetter(c.fx, z.x, z.y, 6, INK, 1.4, 0.8);
    }
    c.rig.setMood(top ? 'surprised' : 'happy', top);
  },

  greet(c, row) {
    resetPose(c, 'wave');
    c.rig.lookAt(ahead(c, 260), bodyPoint(c).y);
    const mouth = bodyPoint(c, 18, -188);
    musicNotes(c.fx, mouth.x, mouth.y, c.t, 1, c.dir);
    c.rig.setMood('laugh', Math.sin(12 * c.t) > 0);
    c.say(pickLine(c, row.lines!));
  },

  invite(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const hand = reachAngle(c, lerp(30, -40, w), 'front', w);
    holdProps(c, actProps.leafPack(c.art), 0.45);
    potSteam(c, 0.3);
    for (let i = 0; i < 2; i++) c.fx.circle(hand.x + (i - 0.5) * 6, hand.y - 14 - 12 * ((c.t * 0.7 + i / 2) % 1), 2.4).fill({ color: 0xffffff, alpha: 0.5 });
    c.rig.lookAt(ahead(c, 200), hand.y);
    c.rig.setMood('laugh', w > 0.9);
    if (w > 0.9) c.say(pickLine(c, row.lines!));
  },

  salt(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const y = counterSurface(c);
    const dish = { x: ahead(c, 38), y };
    c.fx.ellipse(dish.x, y - 2, 8, 2.4).fill({ color: 0xf4f7f9 }).stroke({ width: 0.8, color: INK });
    const hand = c.rig.reach(dish.x + 2 * Math.sin(20 * c.t), y - 30, 'front', envelope(c.k));
    holdProps(c, actProps.shaker(c.art, 0xf4ecd6), 0.4);
    c.rig.held.rotation += Math.PI;
    sprinkle(c.fx, hand.x, hand.y + 10, c.t, 0x3c3a38, y - hand.y - 12, 6, 1.1);
    c.rig.lookAt(dish.x, y);
    c.rig.setMood('calm');
  },

  flies(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const rice = ricePortion(c, s.xeo);
    shooFly(c, { x: rice.x, y: rice.y - 14 }, actProps.leaf(c.art), 0.4, 0.3, null);
  },

  wipe(c) {
    wipeTop(c, PINK_CLOTH, null);
    for (let i = 0; i < 3; i++) oval(c.fx, ahead(c, 26 + 11 * i), counterSurface(c) - 1, 1, 0.7, s.nep);
  },
};
