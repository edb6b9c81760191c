// The food stalls' kit: the counter top, the shoulders and mouth, arms posed
// on a circle round the shoulder measured from straight down, the reach to
// the counter at arm's length, props held at a fixed world size, and the
// mask that keeps the bigger stalls' effects above their counter.

import type { Texture } from 'pixi.js';
import { maskEffects } from '../effectMask';
import { bodyScale, drawTextureAt, type TextureFit } from '../kit';
import type { Act, ActContext, ActFrame, ActPoint } from '../types';

/** The rig scale a wanted prop size is worked out against. */
const DEFAULT_RIG_SCALE = 0.72;
const HOLD_FACTOR = 1.45;
const COUNTER_RISE = 40;
const COUNTER_RISE_TALL = -8;
const SHOULDER_SIDE = 16;
const SHOULDER_UP = 92;
const ARM = 36;
const DEG = Math.PI / 180;
/** From this tier up the counter hides what is drawn below its top. */
const MASKED_FROM = 3;
const MASK_HALF_W = 600;
const MASK_H = 600;

export type Arm = 'front' | 'back';

export function foodCounterTop(c: ActContext): number {
  return c.counterTop + (c.tier >= 4 ? COUNTER_RISE_TALL : COUNTER_RISE);
}

export function shoulderAt(c: ActContext, arm: Arm): ActPoint {
  return { x: c.x + c.dir * (arm === 'front' ? SHOULDER_SIDE : -SHOULDER_SIDE), y: c.y - SHOULDER_UP };
}

export function mouthAt(c: ActContext): ActPoint {
  return { x: c.x + c.dir * 10, y: c.y - 113 };
}

/** The point an arm's length from the shoulder: 0° hangs down, 90° points ahead, 180° straight up. */
export function armAngle(c: ActContext, arm: Arm, degrees: number): ActPoint {
  const s = shoulderAt(c, arm);
  return { x: s.x + c.dir * Math.sin(degrees * DEG) * ARM, y: s.y + Math.cos(degrees * DEG) * ARM };
}

/** Where the hand meets the counter at arm's length; out of reach, it stops an arm above or below the shoulder. */
export function counterReach(c: ActContext, arm: Arm, above = 8, extra = 0): ActPoint {
  const s = shoulderAt(c, arm);
  const height = foodCounterTop(c) - above;
  const d = height - s.y;
  const length = ARM + extra;
  if (Math.abs(d) > length) return { x: s.x, y: s.y + Math.sign(d) * length };
  return { x: s.x + c.dir * Math.sqrt(Math.max(0, length * length - d * d)), y: height };
}

export function reachArmAngle(c: ActContext, arm: Arm, degrees: number, weight = 1): ActPoint {
  const p = armAngle(c, arm, degrees);
  return c.rig.reach(p.x, p.y, arm, weight);
}

/** The arm hanging and swaying a little. */
export function relaxArm(c: ActFrame, arm: Arm): ActPoint {
  return reachArmAngle(c, arm, 6 + 3 * Math.sin(1.7 * c.t));
}

export function reachPoint(c: ActContext, arm: Arm, point: ActPoint, weight = 1): ActPoint {
  return c.rig.reach(point.x, point.y, arm, weight);
}

/** The hold scale that makes a texture `size` px wide at the default rig scale. */
export function sizedScale(texture: Texture, size: number): number {
  return (size * HOLD_FACTOR) / (texture.width * DEFAULT_RIG_SCALE);
}

/** Holds a texture in the front hand at a fixed world width; null empties the hand. */
export function holdSized(c: ActContext, texture: Texture | null, size = 20): void {
  if (!texture) c.rig.hold(null);
  else c.rig.hold(texture, sizedScale(texture, size));
}

/** Where pixel (px, py) of a texture held by `holdSized` is in the world. */
export function heldTexturePoint(c: ActContext, hand: ActPoint, texture: Texture, size: number, px: number, py: number): ActPoint {
  const s = sizedScale(texture, size) * bodyScale(c);
  return { x: hand.x + c.dir * (px - texture.width / 2) * s, y: hand.y + (py - texture.height / 2) * s };
}

/** Starts a food act's frame with a pose and an empty back hand. */
export function foodPose(c: ActFrame, name = 'stand'): void {
  c.rig.pose(name, c.t);
  c.rig.holdBack(null);
}

/** A straw from a drink's rim to the mouth. */
export function strawToMouth(c: ActFrame, rim: ActPoint, colour: number): void {
  const mouth = mouthAt(c);
  c.fx.moveTo(rim.x, rim.y).lineTo(mouth.x + c.dir * 2, mouth.y + 2).stroke({ width: 1.2, color: colour, cap: 'round' });
}

/** Draws a texture at w × h world pixels into the act's canvas, facing the way the cook faces. */
export function drawTexture(c: ActFrame, texture: Texture, x: number, y: number, w: number, h: number, fit: TextureFit = {}): void {
  drawTextureAt(c.fx, texture, x, y, w, h, { flip: c.dir, ...fit });
}

/** From tier 3 up nothing the act draws shows below the counter top; below it there is no mask. */
export function effectMask(c: ActFrame): void {
  if (c.tier < MASKED_FROM) {
    maskEffects(c.fx, null);
    return;
  }
  const top = foodCounterTop(c);
  maskEffects(c.fx, { x: c.x - MASK_HALF_W, y: top - MASK_H, w: 2 * MASK_HALF_W, h: MASK_H });
}

/** The same acts, each frame first emptying the front hand and masking the effects. */
export function withHandReset(acts: readonly Act[]): Act[] {
  return acts.map((act) => ({
    ...act,
    play: (c: ActFrame) => {
      c.rig.hold(null);
      effectMask(c);
      act.play(c);
    },
  }));
}
