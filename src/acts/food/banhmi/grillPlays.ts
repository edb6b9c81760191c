// The baguette stall's work at the charcoal grill: fanning and turning the
// meat, basting it, warming bread, lighting the coals at dawn, frying eggs,
// the meatball sauce, the pepper that makes the cook sneeze and the cat.

import { bell, lerp, pickFrom, ramp, smooth, strokeLine } from '../../kit';
import type { Play } from '../../types';
import { aromaWisps, grillSparks, headMark, pour, puffs, smoke, speedLines } from '../foodEffects';
import { drawTexture, foodCounterTop, foodPose, holdSized, mouthAt, reachPoint, relaxArm } from '../foodKit';
import { foodProps } from '../foodProps';
import { grillRack, prowlingCat } from './gear';
import { banhmiProps } from './props';

const SCALLION_OIL = 0x8fbf4a;
const PEPPER = 0x3c3a38;
const SAUCE_RED = 0xc9543a;
const MEATBALL = 0x9a5a3a;
const EMBER = 0xff7a2a;

export const grillPlays: Record<string, Play> = {
  fancoal(c, row) {
    foodPose(c);
    const grill = grillRack(c);
    const beat = Math.sin(14 * c.t);
    const hand = reachPoint(c, 'front', { x: grill.x - c.dir * 12, y: grill.y - 18 + 6 * beat }, bell(c.k));
    holdSized(c, foodProps.bambooFan(c.art), 18);
    c.rig.held.rotation += 0.4 * beat;
    relaxArm(c, 'back');
    smoke(c.fx, grill.x, grill.y - 4, c.t);
    grillSparks(c.fx, grill.x, grill.y, c.t, Math.floor(c.t * 2));
    speedLines(c.fx, hand.x, hand.y, -c.dir, 8, 0.4);
    c.rig.lookAt(grill.x, grill.y);
    c.rig.setMood('calm');
    if (c.k > 0.5) c.say(pickFrom(c.r, row.lines!));
  },

  flip(c) {
    foodPose(c);
    const turn = Math.floor(c.t / 1.2) % 2;
    const grill = grillRack(c, turn ? [1, 0] : [0, 1]);
    const lift = Math.max(0, Math.sin(((c.t % 1.2) / 1.2) * Math.PI));
    reachPoint(c, 'front', { x: grill.x - c.dir * 8, y: grill.y - 6 - 10 * lift }, bell(c.k));
    holdSized(c, banhmiProps.tongs(c.art), 20);
    relaxArm(c, 'back');
    smoke(c.fx, grill.x, grill.y - 4, c.t, 0.7);
    if (lift > 0.8) grillSparks(c.fx, grill.x, grill.y, c.t, turn);
    c.rig.lookAt(grill.x, grill.y);
    c.rig.setMood('calm');
  },

  oil(c, row) {
    foodPose(c);
    const grill = grillRack(c);
    const top = foodCounterTop(c);
    const bowl = { x: c.x + c.dir * 18, y: top };
    c.fx.ellipse(bowl.x, bowl.y - 3, 7, 2).fill({ color: SCALLION_OIL }).stroke({ width: 0.7, color: 0x5a4632 });
    const dip = (c.k * 3) % 1;
    const stroke = dip < 0.3 ? bowl : { x: grill.x + 14 * Math.sin(6 * c.t), y: grill.y - 6 };
    reachPoint(c, 'front', { x: stroke.x, y: stroke.y - 6 }, bell(c.k));
    holdSized(c, banhmiProps.brush(c.art), 18);
    relaxArm(c, 'back');
    puffs(c.fx, grill.x, grill.y - 6, c.t, { n: 3, h: 30 });
    aromaWisps(c.fx, grill.x + c.dir * 10, grill.y - 14, c.t);
    c.rig.lookAt(grill.x, grill.y);
    c.rig.setMood('happy');
    if (c.k > 0.6) c.say(pickFrom(c.r, row.lines!));
  },

  warm(c) {
    foodPose(c);
    const grill = grillRack(c);
    const rock = 4 * Math.sin(4 * c.t);
    drawTexture(c, banhmiProps.loaf(c.art, false), grill.x + rock, grill.y + 1, 34, 14, { ay: 1, rot: 0.05 * Math.sin(4 * c.t) });
    reachPoint(c, 'front', { x: grill.x + rock - c.dir * 14, y: grill.y - 10 }, bell(c.k));
    holdSized(c, banhmiProps.tongs(c.art), 20);
    relaxArm(c, 'back');
    puffs(c.fx, grill.x, grill.y - 8, c.t, { n: 2, h: 26 });
    aromaWisps(c.fx, grill.x, grill.y - 14, c.t, 0xc98a3a);
    c.rig.lookAt(grill.x, grill.y);
    c.rig.setMood('calm');
  },

  light(c, row) {
    foodPose(c);
    const grill = grillRack(c, [0, 0]);
    const coughing = c.k > 0.55 && c.k < 0.75;
    if (c.k < 0.3) {
      const hand = reachPoint(c, 'front', { x: grill.x - c.dir * 10, y: grill.y - 12 }, bell(c.k, 0.1));
      holdSized(c, banhmiProps.tongs(c.art), 20);
      const flame = { x: hand.x + c.dir * 18, y: hand.y + 2 };
      c.fx.circle(flame.x, flame.y, 3 + Math.sin(20 * c.t)).fill({ color: EMBER, alpha: 0.9 });
    } else {
      reachPoint(c, 'front', { x: grill.x - c.dir * 12, y: grill.y - 18 + 7 * Math.sin(18 * c.t) }, bell(c.k, 0.1));
      holdSized(c, foodProps.bambooFan(c.art), 18);
      c.rig.held.rotation += 0.5 * Math.sin(18 * c.t);
    }
    relaxArm(c, 'back');
    smoke(c.fx, grill.x, grill.y - 4, c.t, 1.6);
    smoke(c.fx, grill.x + c.dir * 8, grill.y - 10, c.t + 0.7, 1.2);
    grillSparks(c.fx, grill.x, grill.y, c.t, Math.floor(c.t * 3), 6);
    c.rig.setMood(coughing ? 'sad' : 'calm', coughing);
    c.rig.look(30, coughing ? 30 : 10);
    if (coughing) c.say(pickFrom(c.r, row.lines!));
  },

  egg(c, row) {
    foodPose(c);
    const grill = grillRack(c, [1, 1]);
    const jiggle = 2 * Math.sin(12 * c.t);
    const pan = { x: grill.x + jiggle, y: grill.y + 2 };
    drawTexture(c, banhmiProps.pan(c.art), pan.x, pan.y, 36, 12, { ay: 1 });
    for (const dx of [-6, 6]) {
      c.fx.ellipse(pan.x + dx - c.dir * 4, pan.y - 9, 6, 2).fill({ color: 0xfbfbf6 });
      c.fx.circle(pan.x + dx - c.dir * 4, pan.y - 10, 2).fill({ color: 0xf6c13a });
    }
    reachPoint(c, 'front', { x: pan.x + c.dir * 20, y: pan.y - 10 }, bell(c.k));
    relaxArm(c, 'back');
    puffs(c.fx, pan.x, pan.y - 12, c.t, { n: 2, h: 26 });
    if (Math.sin(3 * c.t) > 0.8) grillSparks(c.fx, grill.x, grill.y, c.t, 3, 2);
    c.rig.lookAt(pan.x, pan.y);
    c.rig.setMood(c.k > 0.6 ? 'happy' : 'calm');
    if (c.k > 0.6) c.say(pickFrom(c.r, row.lines!));
  },

  sauce(c) {
    foodPose(c);
    const top = foodCounterTop(c);
    const pot = { x: c.x + c.dir * 48, y: top };
    const plate = { x: c.x + c.dir * 22, y: top };
    c.fx.roundRect(pot.x - 12, pot.y - 16, 24, 16, 3).fill({ color: 0xd6dde3 }).stroke({ width: 0.9, color: 0x5a4632 });
    c.fx.ellipse(pot.x, pot.y - 16, 11, 2.5).fill({ color: SAUCE_RED });
    c.fx.ellipse(plate.x, plate.y - 1.5, 10, 2.2).fill({ color: 0xf4f7f9 }).stroke({ width: 0.8, color: 0x5a4632 });
    for (const dx of [-3, 3]) c.fx.circle(plate.x + dx, plate.y - 4, 2.6).fill({ color: MEATBALL });
    puffs(c.fx, pot.x, pot.y - 18, c.t, { n: 3, h: 30 });
    const cycle = (c.t % 1.4) / 1.4;
    const across = smooth(ramp(cycle, 0.2, 0.55)) * (1 - smooth(ramp(cycle, 0.8, 1)));
    const ladle = { x: lerp(pot.x, plate.x + c.dir * 4, across), y: lerp(pot.y - 20, plate.y - 14, across) };
    const handBack = Math.floor(c.t / 1.4) % 2 === 1;
    reachPoint(c, handBack ? 'back' : 'front', { x: ladle.x, y: ladle.y - 8 }, bell(c.k));
    relaxArm(c, handBack ? 'front' : 'back');
    strokeLine(c.fx, [ladle.x, ladle.y - 8, ladle.x - c.dir * 2, ladle.y], 1.6, 0x8f9aa3);
    c.fx.ellipse(ladle.x, ladle.y, 3.4, 2).fill({ color: SAUCE_RED }).stroke({ width: 0.7, color: 0x8f9aa3 });
    if (across > 0.9) pour(c.fx, ladle.x, ladle.y, plate.x, plate.y - 5, SAUCE_RED, 1.6, c.t);
    c.rig.lookAt(ladle.x, ladle.y);
    c.rig.setMood('calm');
  },

  pepper(c, row) {
    foodPose(c);
    const grill = grillRack(c);
    const sneezing = c.k >= 0.7 && c.k < 0.85;
    const building = c.k >= 0.5 && c.k < 0.7;
    if (c.k < 0.5) {
      const hand = reachPoint(c, 'front', { x: grill.x + 2 * Math.sin(18 * c.t), y: grill.y - 26 }, bell(c.k));
      holdSized(c, banhmiProps.shaker(c.art), 8);
      c.rig.held.rotation += Math.PI;
      for (let i = 0; i < 5; i++) c.fx.rect(hand.x + (i - 2) * 1.5, lerp(hand.y + 6, grill.y, ((c.t * 2 + i / 5) % 1)), 0.9, 0.9).fill({ color: PEPPER });
    } else relaxArm(c, 'front');
    relaxArm(c, 'back');
    smoke(c.fx, grill.x, grill.y - 4, c.t, 0.6);
    c.rig.look(30, building ? -40 : sneezing ? 50 : 20);
    c.rig.setMood(building || sneezing ? 'surprised' : 'calm', sneezing);
    if (sneezing) {
      const nose = mouthAt(c);
      speedLines(c.fx, nose.x + c.dir * 6, nose.y - 2, c.dir, 10);
      c.say(pickFrom(c.r, row.lines!));
    }
  },

  cat(c, row) {
    const shouting = c.k >= 0.4 && c.k < 0.7;
    foodPose(c, shouting ? 'point' : 'stand');
    const grill = grillRack(c);
    const top = foodCounterTop(c);
    const far = c.x + c.dir * 150;
    const creep = smooth(ramp(c.k, 0, 0.45));
    const bolt = smooth(ramp(c.k, 0.6, 0.85));
    if (c.k < 0.85) {
      const x = lerp(far, grill.x + c.dir * 40, creep) + c.dir * 120 * bolt;
      const y = top + 60 * bolt * bolt;
      prowlingCat(c, x, y, -c.dir * (bolt > 0 ? -1 : 1), c.t, c.k > 0.45 && bolt === 0 ? 1 : 0);
      c.rig.lookAt(x, y - 10);
    }
    if (shouting) headMark(c.fx, c, 'x');
    else relaxArm(c, 'front');
    relaxArm(c, 'back');
    c.rig.setMood(shouting ? 'angry' : 'calm', shouting);
    if (shouting) c.say(pickFrom(c.r, row.lines!));
  },
};
