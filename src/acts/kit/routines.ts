// Routines that the ticket stand and the dessert, sticky-rice and rice
// stalls share in one form: a doze on the feet, wiping the brow, fanning in
// the heat, counting notes, holding a palm out in the rain, looking under
// the pot's lid, wiping the stall's top, writing in the notebook and
// shooing a fly.

import type { Texture } from 'pixi.js';
import { PEN_BLUE, SMUDGE } from '../colours';
import { actProps } from '../props/actProps';
import type { ActFrame, ActPoint } from '../types';
import { ahead, bodyPoint, counterBase, counterSurface, faceAwayFromPot, faceToward, potSpot } from './geometry';
import { oval, strokeLine } from './ink';
import { holdProps, reachAngle, resetPose } from './posing';
import { envelope, pickLine, pulse, ramp, smooth } from './shaping';
import { drips, exclaim, fly, heart, rainStreaks, snoreZs, steamPuffs, sweatDrop, swoosh, twinkles } from './strokes';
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

/**
 * Wipes the stall's top with a cloth, three smudges fading over the second
 * half; twinkles from `shineFrom` on, if given.
 */
export function wipeTop(c: ActFrame, cloth: number, shineFrom: number | null): void {
  resetPose(c);
  faceAwayFromPot(c);
  const top = counterSurface(c);
  const x = ahead(c, 34 + 14 * Math.sin(5 * c.t));
  c.rig.reach(x, top - 4, 'front', envelope(c.k));
  holdProps(c, actProps.rag(c.art, cloth), 0.35);
  for (let i = 0; i < 3; i++) oval(c.fx, ahead(c, 22 + 14 * i), top - 1, 5, 1.6, SMUDGE, 0.5 * (1 - ramp(c.k, 0.5, 0.9)));
  const shining = shineFrom !== null && c.k > shineFrom;
  if (shining) twinkles(c.fx, ahead(c, 36), top - 6, 40, 8, c.t, 3);
  c.rig.lookAt(x, top);
  c.rig.setMood(shining ? 'happy' : 'calm');
}

/** Writes in the notebook held up in front, a pen stroke moving across the page; the line comes from `lineFrom`. */
export function writeInBook(c: ActFrame, lines: readonly string[], lineFrom: number): void {
  resetPose(c);
  const w = envelope(c.k);
  const book = reachAngle(c, -12, 'front', w);
  holdProps(c, actProps.book(c.art), 0.42);
  const x = book.x + c.dir * (-8 + ((10 * c.t) % 12));
  const y = book.y - 4 + 0.6 * Math.sin(40 * c.t);
  c.rig.reach(x, y, 'back', w);
  strokeLine(c.fx, [x - c.dir * 3, y + 0.5, x, y], 1.2, PEN_BLUE);
  c.rig.lookAt(book.x, book.y);
  c.rig.setMood('calm', Math.sin(5 * c.t) > 0.6);
  if (c.k > lineFrom) c.say(pickLine(c, lines));
}

/**
 * A fly circles a point; from `swingFrom` to 0.75 the seller swings what the
 * hand holds at it, and from 0.55 it flies up and away. Angry, then happy.
 */
export function shooFly(c: ActFrame, at: ActPoint, swatter: Texture, scale: number, swingFrom: number, lines: readonly string[] | null): void {
  const away = smooth(ramp(c.k, 0.55, 0.95));
  const fx = at.x + 12 * Math.sin(5 * c.t) + c.dir * 50 * away;
  const fy = at.y + 6 * Math.cos(7 * c.t) - 90 * away;
  fly(c.fx, fx, fy, c.t);
  const swinging = c.k > swingFrom && c.k < 0.75;
  const hand = reachAngle(c, swinging ? -10 + 30 * Math.sin(15 * c.t) : 10, 'front', envelope(c.k));
  holdProps(c, swatter, scale);
  if (swinging) swoosh(c.fx, hand.x, hand.y, 17, -1.5, -0.2);
  c.rig.lookAt(fx, fy);
  c.rig.setMood(c.k < 0.75 ? 'angry' : 'happy');
  if (lines && c.k > 0.4) c.say(pickLine(c, lines));
}
