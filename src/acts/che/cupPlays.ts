// The dessert stall's work with the cups: building layered cups, ice,
// coconut milk, stacking, tasting, showing a sample, shaking, straws, the
// sealing press, a cold cup on the cheek, the tasting spoon, polishing
// while humming, and cutting jelly.

import {
  FX_SCALE,
  ahead,
  board,
  bodyPoint,
  crumbBurst,
  drips,
  envelope,
  faceAwayFromPot,
  faceToward,
  glint,
  heart,
  heldPoint,
  holdProps,
  layeredCup,
  lerp,
  musicNotes,
  pickFrom,
  pickLine,
  potSpot,
  pourStream,
  pulse,
  ramp,
  reachAngle,
  resetPose,
  smooth,
  sparkle,
  sprinkle,
  swoosh,
  twinkles,
} from '../kit';
import { actProps, dessertColours as d } from '../props/actProps';
import type { ActFrame, Play } from '../types';
import { dessertRecipes, onSurface } from './cart';

const LADLE = 0.45;
const ICE_WHITE = 0xf4fbff;
const STRAW_COLOURS = [0xd9544d, 0x3f7fb5, 0x6fae5a, 0xf2c43d, 0xe07a9f];

/** The recipe a run builds or shows, fixed by its random number. */
const recipeOf = (c: ActFrame) => pickFrom(c.r, dessertRecipes);

export const cupPlays: Record<string, Play> = {
  layer(c) {
    resetPose(c);
    faceToward(c, potSpot(c).x);
    const recipe = recipeOf(c);
    const cup = onSurface(c, 42);
    const n = recipe.length;
    const s = n * ramp(c.k, 0.04, 0.94);
    const layer = Math.min(n - 1, Math.floor(s));
    const p = s - layer;
    const poured = layer + (p > 0.9 ? 1 : Math.max(0, (p - 0.6) / 0.3));
    const w = envelope(c.k, 0.06, 0.06);
    const angle = p < 0.35 ? lerp(-20, 4, smooth(p / 0.35)) : lerp(4, -30, smooth((p - 0.35) / 0.25));
    const tip = 1.1 * smooth(ramp(p, 0.6, 0.75)) * (1 - smooth(ramp(p, 0.9, 1)));
    const hand = reachAngle(c, angle, 'front', w);
    holdProps(c, actProps.ladle(c.art), LADLE);
    c.rig.held.rotation += c.dir * tip;
    layeredCup(c.fx, cup.x, cup.y, Math.min(1, poured / n), recipe.slice(0, Math.ceil(poured)));
    if (tip > 0.3) {
      const lip = heldPoint(c, hand, 0, 32, LADLE, c.dir * tip);
      const colour = recipe[layer];
      pourStream(c.fx, lip.x, lip.y, cup.x, cup.y - 15 * FX_SCALE * (poured / n), colour, 2.4, c.t);
      drips(c.fx, lip.x, lip.y, c.t, colour, 1, 10);
    }
    if (c.k > 0.94) sparkle(c.fx, cup.x + 4, cup.y - 24, 4 * pulse(c.t, 8));
    c.rig.lookAt(cup.x, cup.y - 10);
    c.rig.setMood('calm');
  },

  ice(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const spot = onSurface(c, 36);
    board(c.fx, spot.x, spot.y, 26);
    c.fx.roundRect(spot.x - 8, spot.y - 17, 16, 13, 2).fill({ color: 0xdff3fb }).stroke({ width: 0.9, color: 0x9fc6dd });
    const beat = 1.9 * c.t;
    const swing = Math.abs(Math.sin(beat * Math.PI));
    const hand = reachAngle(c, lerp(16, -32, swing), 'front', envelope(c.k));
    holdProps(c, actProps.mallet(c.art), 0.4);
    const hit = swing < 0.15;
    if (hit) crumbBurst(c.fx, spot.x, spot.y - 14, (beat * 2) % 1, ICE_WHITE, 7, 16, 14, Math.floor(beat));
    if (swing > 0.9) swoosh(c.fx, hand.x, hand.y, 16, -2.4, -1.2);
    c.rig.lookAt(spot.x, spot.y - 10);
    c.rig.setMood(hit ? 'angry' : 'calm');
  },

  shave(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const cup = onSurface(c, 30);
    const shaver = onSurface(c, 44);
    c.fx.rect(shaver.x - 9, shaver.y - 20, 18, 20).fill({ color: 0xc98a4b }).stroke({ width: 0.9, color: 0x5a4632 });
    layeredCup(c.fx, cup.x, cup.y, 0.6, [d.doDo, d.nuocCot]);
    const mound = ramp(c.k, 0.1, 0.9);
    c.fx.ellipse(cup.x, cup.y - 12 * FX_SCALE, 6 + 2 * mound, 1 + 5 * mound).fill({ color: ICE_WHITE }).stroke({ width: 0.6, color: 0x9fc6dd });
    const hand = reachAngle(c, -4 + 12 * Math.sin(7 * c.t), 'front', envelope(c.k));
    c.fx.roundRect(hand.x - 5, hand.y - 4, 10, 8, 2).fill({ color: 0xdff3fb }).stroke({ width: 0.7, color: 0x9fc6dd });
    sprinkle(c.fx, shaver.x - c.dir * 6, shaver.y - 14, c.t, ICE_WHITE, 14, 5);
    crumbBurst(c.fx, hand.x, hand.y, (3 * c.t) % 1, ICE_WHITE, 4, 10, 8, Math.floor(3 * c.t));
    c.rig.lookAt(cup.x, cup.y - 12);
    c.rig.setMood('calm');
  },

  coconut(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const cup = onSurface(c, 36);
    const pouring = ramp(c.k, 0.2, 0.8);
    layeredCup(c.fx, cup.x, cup.y, lerp(0.66, 0.96, pouring), [d.doDo, d.thach, d.nuocCot]);
    const tip = 0.95 * smooth(ramp(c.k, 0.15, 0.3)) * (1 - smooth(ramp(c.k, 0.8, 0.92)));
    const hand = reachAngle(c, -20, 'front', envelope(c.k));
    holdProps(c, actProps.jug(c.art), 0.4);
    c.rig.held.rotation += c.dir * tip;
    if (tip > 0.5) {
      const spout = heldPoint(c, hand, 22, -22, 0.4, c.dir * tip);
      pourStream(c.fx, spout.x, spout.y, cup.x, cup.y - 15 * FX_SCALE * 0.9, d.nuocCot, 2.4, c.t);
    }
    c.rig.lookAt(cup.x, cup.y - 12);
    c.rig.setMood('calm');
  },

  stack(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const base = onSurface(c, 34);
    const s = 6 * ramp(c.k, 0.05, 0.95);
    const stacked = Math.min(6, Math.floor(s));
    for (let i = 0; i < stacked; i++) layeredCup(c.fx, base.x, base.y - 2.4 * i, 0, []);
    const p = s - stacked;
    const hand = reachAngle(c, lerp(10, -10, Math.sin(p * Math.PI)), 'front', envelope(c.k));
    if (stacked < 6) layeredCup(c.fx, lerp(hand.x, base.x, smooth(p)), lerp(hand.y + 12, base.y - 2.4 * stacked, smooth(p)), 0, []);
    c.rig.lookAt(base.x, base.y - 10);
    c.rig.setMood('calm');
  },

  taste(c, row) {
    resetPose(c);
    faceAwayFromPot(c);
    const cup = onSurface(c, 34);
    layeredCup(c.fx, cup.x, cup.y, 0.8, dessertRecipes[0]);
    const up = smooth(ramp(c.k, 0.15, 0.35)) * (1 - smooth(ramp(c.k, 0.85, 0.98)));
    reachAngle(c, lerp(10, -60, up), 'front', envelope(c.k));
    holdProps(c, actProps.spoon(c.art), 0.4);
    const surprised = c.k > 0.55 && c.k < 0.8;
    if (c.k > 0.65) {
      const head = bodyPoint(c, 0, -230);
      heart(c.fx, head.x, head.y - 16 * ramp(c.k, 0.65, 1), 4, undefined, 1 - ramp(c.k, 0.85, 1));
    }
    c.rig.setMood(surprised ? 'surprised' : c.k >= 0.8 ? 'laugh' : 'calm', surprised || c.k >= 0.8);
    if (c.k > 0.62) c.say(pickLine(c, row.lines!));
  },

  display(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const hand = reachAngle(c, lerp(30, -40, w), 'front', w);
    holdProps(c, actProps.cup(c.art, recipeOf(c)), 0.5);
    for (const i of [0, 1]) sparkle(c.fx, hand.x + (i ? 12 : -10), hand.y - 22 - 4 * i, 2 + 3 * pulse(c.t + i * 0.4, 6));
    c.rig.lookAt(ahead(c, 200), hand.y);
    c.rig.setMood('laugh', w > 0.9);
    if (w > 0.9) c.say(pickLine(c, row.lines!));
  },

  shake(c) {
    resetPose(c);
    const shake = Math.sin(24 * c.t);
    const hand = reachAngle(c, -20 + 10 * shake, 'front', envelope(c.k));
    holdProps(c, actProps.cup(c.art, [d.dau, d.thach, d.nuocCot]), 0.5);
    c.rig.held.rotation += 0.3 * shake;
    swoosh(c.fx, hand.x, hand.y, 14, -0.8, 0.8);
    swoosh(c.fx, hand.x, hand.y, 14, Math.PI - 0.8, Math.PI + 0.8);
    c.rig.lookAt(hand.x, hand.y);
    c.rig.setMood('happy');
  },

  straws(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const holder = onSurface(c, 40);
    c.fx.roundRect(holder.x - 5, holder.y - 14, 10, 14, 2).fill({ color: 0xe6f2f8 }).stroke({ width: 0.8, color: 0x5a4632 });
    const placed = c.k > 0.6;
    const bring = smooth(ramp(c.k, 0.2, 0.6));
    reachAngle(c, lerp(20, -6, bring), 'front', envelope(c.k));
    holdProps(c, placed ? null : actProps.straws(c.art), 0.45);
    if (placed) STRAW_COLOURS.forEach((colour, i) => c.fx.moveTo(holder.x - 4 + i * 2, holder.y - 4).lineTo(holder.x - 5 + i * 2.5, holder.y - 26).stroke({ width: 1.6, color: colour }));
    c.rig.lookAt(holder.x, holder.y - 10);
    c.rig.setMood('calm');
  },

  seal(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const cup = onSurface(c, 38);
    const press = pulse(c.t, 3.5);
    c.fx.rect(cup.x - 12, cup.y - 4, 24, 4).fill({ color: 0x3c3a38 });
    c.fx.rect(cup.x + 8, cup.y - 40, 4, 36).fill({ color: 0x8f9aa3 });
    layeredCup(c.fx, cup.x, cup.y - 4, 0.8, [d.doDo, d.nuocCot]);
    c.fx.rect(cup.x - 10, cup.y - 36 + 12 * press, 20, 5).fill({ color: 0xd6dde3 }).stroke({ width: 0.8, color: 0x5a4632 });
    const lever = { x: cup.x + c.dir * 14, y: cup.y - 40 + 14 * press };
    c.fx.moveTo(cup.x + 10, cup.y - 34).lineTo(lever.x, lever.y).stroke({ width: 2, color: 0x3c3a38 });
    c.rig.reach(lever.x, lever.y, 'front', envelope(c.k));
    if (press > 0.95) twinkles(c.fx, cup.x, cup.y - 24, 18, 6, c.t, 2);
    c.rig.lookAt(cup.x, cup.y - 20);
    c.rig.setMood('calm');
  },

  coolcheek(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    const there = w > 0.9;
    reachAngle(c, lerp(30, -64, w), 'front', w);
    holdProps(c, actProps.cup(c.art, [ICE_WHITE], true), 0.45);
    if (there) {
      const cheek = bodyPoint(c, 18, -185);
      twinkles(c.fx, cheek.x, cheek.y, 20, 14, c.t, 3);
      c.say(pickLine(c, row.lines!));
    }
    c.rig.setMood(there ? 'laugh' : 'sad', there);
  },

  sample(c, row) {
    resetPose(c);
    const w = envelope(c.k);
    reachAngle(c, lerp(30, -8, w), 'front', w);
    holdProps(c, actProps.spoon(c.art), 0.45);
    c.rig.held.rotation += c.dir * 1.3 * w;
    c.rig.lookAt(ahead(c, 180), bodyPoint(c).y + 30);
    c.rig.setMood('laugh', w > 0.9);
    if (w > 0.9) c.say(pickLine(c, row.lines!));
  },

  hum(c) {
    resetPose(c);
    const w = envelope(c.k);
    const cup = reachAngle(c, -10, 'back', w);
    layeredCup(c.fx, cup.x, cup.y + 10, 0, []);
    const a = 6 * c.t;
    c.rig.reach(cup.x + 6 * Math.cos(a), cup.y + 2 * Math.sin(a), 'front', w);
    holdProps(c, actProps.rag(c.art), 0.3);
    twinkles(c.fx, cup.x, cup.y, 14, 10, c.t, 2);
    const mouth = bodyPoint(c, 18, -188);
    musicNotes(c.fx, mouth.x, mouth.y, c.t, 2, c.dir);
    c.rig.setMood('happy', Math.sin(6 * c.t) > 0);
  },

  jelly(c) {
    resetPose(c);
    faceAwayFromPot(c);
    const spot = onSurface(c, 36);
    board(c.fx, spot.x, spot.y, 30);
    const cubes = Math.min(8, Math.floor(8 * ramp(c.k, 0.1, 0.9)));
    const slab = 1 - cubes / 8;
    if (slab > 0) c.fx.rect(spot.x - c.dir * 16, spot.y - 10, c.dir * 20 * slab, 6).fill({ color: d.thach }).stroke({ width: 0.6, color: 0x5a4632 });
    for (let i = 0; i < cubes; i++) c.fx.rect(spot.x + c.dir * (8 + (i % 4) * 4.5), spot.y - 8 - Math.floor(i / 4) * 4, 4, 4).fill({ color: d.thach }).stroke({ width: 0.5, color: 0x5a4632 });
    const chop = Math.abs(Math.sin(6 * c.t));
    reachAngle(c, lerp(20, -6, chop), 'front', envelope(c.k));
    holdProps(c, actProps.knife(c.art), 0.4);
    glint(c.fx, spot.x, spot.y - 9, 6, 2, 0.6);
    c.rig.lookAt(spot.x, spot.y - 6);
    c.rig.setMood('calm');
  },
};
