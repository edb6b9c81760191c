// Routines that the ticket stand and the dessert, sticky-rice and rice
// stalls share in one form: a doze on the feet, wiping the brow, fanning in
// the heat, counting notes, holding a palm out in the rain and looking
// under the pot's lid.

import type { Texture } from 'pixi.js';
import { actProps } from '../props/actProps';
import type { ActFrame } from '../types';
import { bodyPoint, counterBase, faceToward, potSpot } from './geometry';
import { holdProps, reachAngle, resetPose } from './posing';
import { envelope, pickLine, pulse, ramp, smooth } from './shaping';
import { drips, exclaim, heart, rainStreaks, snoreZs, steamPuffs, sweatDrop, swoosh } from './strokes';
import { potLid } from './vessels';

const BACK_FAN = 0.45;
const WHITE_RAG = 0xffffff;
/** The waking moment of a doze. */
const WAKES_AT = 0.82;
const RAIN_HALF_WIDTH = 100;
const RAIN_TOP = 185;
/** How high the steam billows from an open pot. */
const BILLOW = 66;

/** What the back hand holds through a routine (the seller's tickets), if anything. */
export type BackHand = ((c: ActFrame) => Texture) | null;

const backOf = (c: ActFrame, back: BackHand) => (back ? back(c) : null);
const brow = (c: ActFrame) => bodyPoint(c, 14, -200);

/** Dozing on the feet, the head nodding with Z letters, then waking with a start and a line. */
export function dozeOff(c: ActFrame, lines: readonly string[], back: BackHand = null): void {
  resetPose(c, 'wait');
  holdProps(c, null, 0.8, backOf(c, back), BACK_FAN);
  if (c.k > WAKES_AT) {
    const head = bodyPoint(c, 6, -238);
    exclaim(c.fx, head.x, head.y);
    c.rig.look(40, -10);
    c.rig.setMood('surprised', true);
    c.say(pickLine(c, lines));
    return;
  }
  c.rig.look(20, 70 * Math.max(0, Math.sin(1.3 * c.t)));
  const z = bodyPoint(c, 14, -220);
  snoreZs(c.fx, z.x, z.y, c.t, c.dir);
  c.rig.setMood('calm');
}

/** Dabbing the brow with a white rag, sad, cheered up at the end. */
export function wipeBrow(c: ActFrame, drops: number, back: BackHand = null): void {
  resetPose(c);
  reachAngle(c, -70 + 8 * Math.sin(9 * c.t), 'front', envelope(c.k));
  holdProps(c, actProps.rag(c.art, WHITE_RAG), 0.4, backOf(c, back), BACK_FAN);
  const b = brow(c);
  for (let i = 0; i < drops; i++) sweatDrop(c.fx, b.x - c.dir * 8 * i, b.y + 6 * i, c.t + 0.5 * i);
  c.rig.setMood(c.k > 0.7 ? 'happy' : 'sad');
}

/** Fanning in the heat with a sweat drop at the brow; the line comes after a third of the act. */
export function fanInHeat(c: ActFrame, fan: Texture, scale: number, lines: readonly string[], back: BackHand = null, swooshes = false): void {
  resetPose(c, 'fan');
  holdProps(c, fan, scale, backOf(c, back), BACK_FAN);
  const b = brow(c);
  sweatDrop(c.fx, b.x, b.y, c.t);
  if (swooshes) {
    const face = bodyPoint(c, 40, -200);
    swoosh(c.fx, face.x, face.y, 14, -1.2, -0.2 + 0.4 * Math.sin(15 * c.t));
  }
  c.rig.look(30, -20);
  c.rig.setMood('sad');
  if (c.k > 0.3) c.say(pickLine(c, lines));
}

/** A banknote in each hand, the front one flicking; laughing over the last part, a green heart if asked. */
export function countNotes(c: ActFrame, lines: readonly string[], withHeart = false): void {
  resetPose(c);
  const w = envelope(c.k);
  const hand = reachAngle(c, -10 + 10 * pulse(c.t, 9), 'front', w);
  reachAngle(c, -6, 'back', w);
  holdProps(c, c.art.bill(), 0.4, c.art.bill(), 0.4);
  c.rig.lookAt(hand.x, hand.y);
  if (c.k <= 0.7) {
    c.rig.setMood('calm');
    return;
  }
  if (withHeart) {
    const head = bodyPoint(c, 0, -230);
    heart(c.fx, head.x, head.y - 20 * ramp(c.k, 0.7, 1), 5, 0x4caf64, 1 - ramp(c.k, 0.85, 1));
  }
  c.rig.setMood('laugh', true);
  c.say(pickLine(c, lines));
}

/** A palm held out in the rain, drops falling into it, looking up, sad. */
export function palmInRain(c: ActFrame, lines: readonly string[]): void {
  resetPose(c);
  const hand = reachAngle(c, -18, 'front', envelope(c.k));
  drips(c.fx, hand.x, hand.y - 30, c.t, 0x9fd3ec, 2, 28);
  rainStreaks(c.fx, c.counterX - RAIN_HALF_WIDTH, c.counterX + RAIN_HALF_WIDTH, counterBase(c) - RAIN_TOP, c.t);
  c.rig.look(40, -70);
  c.rig.setMood('sad');
  if (c.k > 0.4) c.say(pickLine(c, lines));
}

/** Lifts the pot's lid over most of the act, the steam billowing as it rises; the line comes at the top. */
export function liftPotLid(c: ActFrame, lines: readonly string[] | null): void {
  resetPose(c);
  const pot = potSpot(c);
  faceToward(c, pot.x);
  const lift = smooth(ramp(c.k, 0.15, 0.45)) * (1 - smooth(ramp(c.k, 0.6, 0.85)));
  const inHand = c.k > 0.15 && c.k < 0.85;
  c.rig.reach(pot.x, pot.y - 10 - 40 * lift, 'front', envelope(c.k));
  holdProps(c, inHand ? actProps.lid(c.art) : null, 0.45);
  if (!inHand) potLid(c.fx, pot.x, pot.y - 2, pot.rx);
  steamPuffs(c.fx, pot.x, pot.y - 4, c.t, 3, 20 + (BILLOW - 20) * lift, 0.3 + 0.5 * lift, 9);
  c.rig.lookAt(pot.x, pot.y - 20);
  c.rig.setMood('calm');
  if (lines && lift > 0.95) c.say(pickLine(c, lines));
}
