// The dessert stall's work at the pot and round the cart: stirring, the
// lid, sugar and pearls, wiping jars and the cart, the flies, the rain, the
// noon heat and nap, the morning's jars and beans, ice for the cool box,
// the cash, the phone, the price board, a coconut, durian and the lamp.

import {
  ahead,
  aroma,
  BLUE_GREY_CLOTH,
  board,
  bodyPoint,
  counterBase,
  counterSurface,
  countNotes,
  crumbBurst,
  dozeOff,
  drips,
  envelope,
  faceAwayFromPot,
  faceToward,
  fanInHeat,
  glassJar,
  glint,
  heldPoint,
  holdProps,
  lerp,
  liftPotLid,
  musicNotes,
  oval,
  PALE_GREEN_CLOTH,
  palmInRain,
  pickLine,
  plasticSheet,
  potSpot,
  rainStreaks,
  ramp,
  reachAngle,
  resetPose,
  shooFly,
  smooth,
  sprinkle,
  steamPuffs,
  strokeLine,
  twinkles,
  WATER,
  wipeBrow,
  wipeTop,
} from '../kit';
import { actProps, dessertColours as d } from '../props/actProps';
import type { ActFrame, Play } from '../types';
import { jarRow, onSurface, toppingJars } from './cart';

const LADLE = 0.45;
const CHALK = 0xf4f0e6;
const COCONUT = 0x8a6a3a;
const DURIAN_AROMA = 0xc9b24a;
const BULB = 0xfff3b0;
/** The bulb hangs under the roof just above the seller's reach. */
const BULB_DROP = 200;

/** Turns to the pot and answers it. */
function atPot(c: ActFrame) {
  const pot = potSpot(c);
  faceToward(c, pot.x);
  return pot;
}

export const cartPlays: Record<string, Play> = {
  stir(c, row) {
    resetPose(c);
    const pot = atPot(c);
    const a = 3.2 * c.t;
    c.rig.reach(pot.x + pot.rx * 0.4 * Math.cos(a), pot.y - 26 + 3 * Math.sin(a), 'front', envelope(c.k));
    holdProps(c, actProps.ladle(c.art), LADLE);
    steamPuffs(c.fx, pot.x, pot.y - 4, c.t);
    aroma(c.fx, pot.x + 10, pot.y - 20, c.t);
    c.rig.lookAt(pot.x, pot.y);
    c.rig.setMood('happy');
    if (c.k > 0.5) c.say(pickLine(c, row.lines!));
  },

  lid(c) {
    liftPotLid(c, null);
  },

  sugar(c) {
    resetPose(c);
    const pot = atPot(c);
    const jar = onSurface(c, -26);
    glassJar(c.fx, jar.x, jar.y, 0xffffff, 0.7, 12, 14);
    const cycle = (c.t % 0.9) / 0.9;
    const over = smooth(ramp(cycle, 0.2, 0.55));
    const hand = c.rig.reach(lerp(jar.x, pot.x, over), lerp(jar.y - 24, pot.y - 20, over), 'front', envelope(c.k));
    holdProps(c, actProps.spoon(c.art), 0.4);
    if (over > 0.9) sprinkle(c.fx, hand.x, hand.y + 14, c.t, 0xffffff, pot.y - hand.y - 12, 6);
    c.rig.lookAt(pot.x, pot.y);
    c.rig.setMood('calm');
  },

  pearls(c) {
    resetPose(c);
    const pot = atPot(c);
    const lift = smooth(ramp(c.k, 0.2, 0.45)) * (1 - smooth(ramp(c.k, 0.8, 0.95)));
    const shake = lift > 0.9 ? 2 * Math.sin(30 * c.t) : 0;
    const hand = c.rig.reach(pot.x + shake, pot.y - 10 - 36 * lift, 'front', envelope(c.k));
    holdProps(c, actProps.ladle(c.art), LADLE);
    const bowl = heldPoint(c, hand, 0, 32, LADLE);
    if (lift > 0.2) {
      for (let i = 0; i < 4; i++) c.fx.circle(bowl.x - 3 + i * 2, bowl.y - 2, 1.3).fill({ color: d.tranChau });
      drips(c.fx, bowl.x, bowl.y + 2, c.t, 0x8a6a4a, 2, pot.y - bowl.y);
    }
    steamPuffs(c.fx, pot.x, pot.y - 4, c.t);
    c.rig.lookAt(bowl.x, bowl.y);
    c.rig.setMood('calm');
  },

  wipejar(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const jar = onSurface(c, 36);
    glassJar(c.fx, jar.x, jar.y, d.doVang, 0.65, 12, 14, true);
    const a = 7 * c.t;
    c.rig.reach(jar.x + 6 * Math.cos(a), jar.y - 12 + 4 * Math.sin(a), 'front', envelope(c.k));
    holdProps(c, actProps.rag(c.art, PALE_GREEN_CLOTH), 0.35);
    glint(c.fx, jar.x - 3, jar.y - 12, 6, 8, 1 - ramp(c.k, 0.1, 0.6));
    if (c.k > 0.6) twinkles(c.fx, jar.x, jar.y - 12, 18, 16, c.t, 3);
    c.rig.lookAt(jar.x, jar.y - 10);
    c.rig.setMood('calm');
  },

  wipe(c) {
    wipeTop(c, PALE_GREEN_CLOTH, 0.55);
  },

  flies(c, row) {
    resetPose(c);
    faceAwayFromPot(c);
    const centre = jarRow(c)[1];
    shooFly(c, { x: centre.x, y: centre.y - 26 }, actProps.rag(c.art), 0.35, 0.35, row.lines!);
  },

  raincover(c, row) {
    resetPose(c);
    faceAwayFromPot(c);
    const jars = jarRow(c);
    const top = counterSurface(c);
    const over = smooth(ramp(c.k, 0.15, 0.7));
    const near = jars[0].x - c.dir * 10;
    const far = lerp(near, jars[2].x + c.dir * 10, over);
    const [x0, x1] = c.dir > 0 ? [near, far] : [far, near];
    plasticSheet(c.fx, x0, top - 24, x1, top - 1);
    const w = envelope(c.k);
    c.rig.reach(far, top - 24, 'front', w);
    c.rig.reach(near, top - 24, 'back', w);
    rainStreaks(c.fx, c.counterX - 100, c.counterX + 100, counterBase(c) - 185, c.t);
    c.rig.lookAt(far, top - 20);
    c.rig.setMood('sad');
    if (c.k > 0.5) c.say(pickLine(c, row.lines!));
  },

  rainwipe(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const top = counterSurface(c);
    const at = Math.min(3, Math.max(0, Math.floor((c.k - 0.1) / 0.2)));
    for (let i = 0; i < 4; i++) oval(c.fx, ahead(c, 20 + 12 * i), top - 1, 4, 1.3, WATER, 0.9 * (1 - ramp(c.k, 0.1 + 0.2 * i, 0.3 + 0.2 * i)));
    const hand = c.rig.reach(ahead(c, 20 + 12 * at) + 3 * Math.sin(14 * c.t), top - 4, 'front', envelope(c.k));
    holdProps(c, actProps.rag(c.art, BLUE_GREY_CLOTH), 0.35);
    drips(c.fx, hand.x, hand.y + 4, c.t);
    rainStreaks(c.fx, c.counterX - 100, c.counterX + 100, counterBase(c) - 185, c.t);
    c.rig.lookAt(hand.x, top);
    c.rig.setMood('sad');
  },

  rainwatch(c, row) {
    palmInRain(c, row.lines!);
  },

  fan(c, row) {
    fanInHeat(c, actProps.fan(c.art), 0.4, row.lines!, null, true);
  },

  sweat(c) {
    wipeBrow(c, 2);
  },

  nap(c, row) {
    dozeOff(c, row.lines!);
  },

  prep(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const y = counterSurface(c);
    const third = Math.min(2, Math.floor(3 * c.k));
    const p = (3 * c.k) % 1;
    for (let i = 0; i < third; i++) glassJar(c.fx, ahead(c, 22 + 15 * i), y, toppingJars[i], 0.65, 10, 12, true);
    const to = { x: ahead(c, 22 + 15 * third), y };
    const jar = { x: lerp(c.x + c.dir * 12, to.x, smooth(p)), y: lerp(c.y - 40, to.y, smooth(p)) };
    glassJar(c.fx, jar.x, jar.y, toppingJars[third], 0.65, 10, 12, true);
    c.rig.reach(jar.x, jar.y - 10, 'front', envelope(c.k));
    c.rig.lookAt(jar.x, jar.y - 6);
    c.rig.setMood('calm');
  },

  beans(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const basin = onSurface(c, 36);
    c.fx.moveTo(basin.x - 16, basin.y - 10).lineTo(basin.x + 16, basin.y - 10).lineTo(basin.x + 12, basin.y).lineTo(basin.x - 12, basin.y).closePath().fill({ color: 0x7fb6d9 }).stroke({ width: 0.9, color: 0x5a4632 });
    c.fx.ellipse(basin.x, basin.y - 10, 14, 2.4).fill({ color: d.dau });
    const a = 6 * c.t;
    const w = envelope(c.k);
    c.rig.reach(basin.x + 8 * Math.cos(a), basin.y - 12 + 2 * Math.sin(a), 'front', w);
    c.rig.reach(basin.x - 8 * Math.cos(a), basin.y - 12 - 2 * Math.sin(a), 'back', w);
    crumbBurst(c.fx, basin.x, basin.y - 12, (2 * c.t) % 1, WATER, 5, 14, 10, Math.floor(2 * c.t));
    c.rig.lookAt(basin.x, basin.y - 10);
    c.rig.setMood('calm');
  },

  icebox(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const box = onSurface(c, 38);
    c.fx.roundRect(box.x - 14, box.y - 18, 28, 18, 3).fill({ color: 0x3f7fb5 }).stroke({ width: 0.9, color: 0x5a4632 });
    const drop = (2 * c.k) % 1;
    const fall = ramp(drop, 0.3, 0.6);
    const hand = reachAngle(c, lerp(0, -20, ramp(drop, 0, 0.3)), 'front', envelope(c.k));
    if (fall < 1) c.fx.roundRect(lerp(hand.x, box.x, fall) - 6, lerp(hand.y, box.y - 22, fall * fall) - 5, 12, 10, 2).fill({ color: 0xdff3fb }).stroke({ width: 0.7, color: 0x9fc6dd });
    else crumbBurst(c.fx, box.x, box.y - 18, ramp(drop, 0.6, 1), 0xf4fbff, 7, 14, 12, Math.floor(2 * c.k));
    steamPuffs(c.fx, box.x, box.y - 18, c.t, 2, 18, 0.4);
    c.rig.lookAt(box.x, box.y - 14);
    c.rig.setMood('calm');
  },

  cash(c, row) {
    countNotes(c, row.lines!);
  },

  phone(c) {
    resetPose(c);
    const hand = reachAngle(c, 10, 'front', envelope(c.k));
    holdProps(c, c.art.phone(), 0.4);
    c.rig.lookAt(hand.x, hand.y);
    const laughing = c.k > 0.5 && c.k < 0.8;
    if (laughing) {
      const mouth = bodyPoint(c, 18, -188);
      musicNotes(c.fx, mouth.x, mouth.y, c.t, 1, c.dir);
    }
    c.rig.setMood(laughing ? 'laugh' : 'calm', laughing);
  },

  menu(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const stand = onSurface(c, 44);
    c.fx.rect(stand.x - 12, stand.y - 34, 24, 22).fill({ color: 0x2f3a34 }).stroke({ width: 1, color: 0xa96f38 });
    strokeLine(c.fx, [stand.x - 10, stand.y - 12, stand.x - 12, stand.y], 1.4, 0xa96f38);
    strokeLine(c.fx, [stand.x + 10, stand.y - 12, stand.x + 12, stand.y], 1.4, 0xa96f38);
    const written = ramp(c.k, 0.1, 0.9);
    for (let i = 0; i < 3; i++) {
      const done = Math.min(1, Math.max(0, 3 * written - i));
      if (done > 0) strokeLine(c.fx, [stand.x - 9, stand.y - 29 + 6 * i, stand.x - 9 + 18 * done, stand.y - 29 + 6 * i], 0.9, CHALK);
    }
    const line = Math.min(2, Math.floor(3 * written));
    c.rig.reach(stand.x - 9 + 18 * ((3 * written) % 1), stand.y - 29 + 6 * line, 'front', envelope(c.k));
    holdProps(c, actProps.chalk(c.art), 0.4);
    c.rig.lookAt(stand.x, stand.y - 24);
    c.rig.setMood('calm');
  },

  coconutcrack(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const spot = onSurface(c, 36);
    board(c.fx, spot.x, spot.y, 26);
    const split = c.k >= 0.62;
    if (split) {
      for (const s of [-1, 1]) c.fx.moveTo(spot.x + s * 9, spot.y - 4).arc(spot.x + s * 5, spot.y - 4, 5, Math.PI, 0).closePath().fill({ color: COCONUT }).stroke({ width: 0.8, color: 0x5a4632 });
      crumbBurst(c.fx, spot.x, spot.y - 8, ramp(c.k, 0.62, 0.9), WATER, 8, 18, 18, 3);
    } else c.fx.circle(spot.x, spot.y - 9, 8).fill({ color: COCONUT }).stroke({ width: 0.8, color: 0x5a4632 });
    const chop = c.k < 0.62 ? Math.abs(Math.sin(((2 * c.k) / 0.62) * Math.PI)) : 0.5;
    reachAngle(c, lerp(10, -40, chop), 'front', envelope(c.k));
    holdProps(c, actProps.knife(c.art), 0.4);
    c.rig.lookAt(spot.x, spot.y - 8);
    c.rig.setMood(split ? 'happy' : 'angry');
  },

  durian(c, row) {
    resetPose(c);
    faceAwayFromPot(c);
    const spot = onSurface(c, 40);
    c.fx.ellipse(spot.x, spot.y - 9, 14, 9).fill({ color: 0x8fa64a }).stroke({ width: 0.9, color: 0x5a4632 });
    for (let i = 0; i < 6; i++) c.fx.moveTo(spot.x - 12 + i * 5, spot.y - 16).lineTo(spot.x - 10 + i * 5, spot.y - 21).lineTo(spot.x - 8 + i * 5, spot.y - 16).fill({ color: 0x6e8a3a });
    const up = smooth(ramp(c.k, 0.2, 0.45)) * (1 - smooth(ramp(c.k, 0.8, 0.95)));
    const hand = c.rig.reach(spot.x, lerp(spot.y - 14, c.y - 150, up), 'front', envelope(c.k));
    if (c.k > 0.2 && c.k < 0.9) c.fx.ellipse(hand.x, hand.y - 3, 5, 3).fill({ color: 0xf2d46a }).stroke({ width: 0.6, color: 0x5a4632 });
    aroma(c.fx, spot.x, spot.y - 20, c.t, DURIAN_AROMA);
    c.rig.lookAt(hand.x, hand.y);
    c.rig.setMood('laugh', up > 0.9);
    if (up > 0.9) c.say(pickLine(c, row.lines!));
  },

  lights(c) {
    resetPose(c);
    const bulb = { x: ahead(c, 30), y: counterBase(c) - BULB_DROP };
    strokeLine(c.fx, [bulb.x, bulb.y - 40, bulb.x, bulb.y - 6], 1, 0x3c3a38);
    const lit = c.k >= 0.45;
    if (lit) c.fx.circle(bulb.x, bulb.y, 22).fill({ color: BULB, alpha: 0.25 });
    c.fx.circle(bulb.x, bulb.y, 5).fill({ color: lit ? BULB : 0xe6e1d8 }).stroke({ width: 0.8, color: 0x5a4632 });
    c.rig.reach(bulb.x, bulb.y + 4, 'front', envelope(c.k, 0.3, 0.25));
    c.rig.lookAt(bulb.x, bulb.y);
    c.rig.setMood(lit ? 'happy' : 'calm');
  },
};
