import type { Texture } from 'pixi.js';
import type { ActContext, ActPoint } from '../types';
import { bodyPoint, bodyScale } from './geometry';

/** Every scale the toolkit passes to the rig's hands is multiplied by this. */
export const HOLD_SCALE = 1.45;
const SHOULDER_X = 22;
const SHOULDER_Y = -128;
const ARM_LENGTH = 50;
const DEG = Math.PI / 180;

/** The pose for this frame with both hands emptied: every act starts its frame with it. */
export function resetPose(c: ActContext & { t: number }, pose = 'stand'): void {
  c.rig.pose(pose, c.t);
  c.rig.hold(null);
  c.rig.holdBack(null);
}

/** Puts props in both hands (null empties a hand). */
export function holdProps(c: ActContext, front: Texture | null, scale = 0.8, back: Texture | null = null, backScale = 0.8): void {
  c.rig.hold(front, scale * HOLD_SCALE);
  c.rig.holdBack(back, backScale * HOLD_SCALE);
}

/** Tilts what the front hand holds: pouring, drinking, tipping. */
export function tiltHeld(c: ActContext, angle: number): void {
  c.rig.held.rotation += angle;
}

/**
 * Reaches an arm along a circle round its shoulder: 0° straight ahead, −90°
 * up, +90° down, 180° behind. Returns where the hand ends.
 */
export function reachAngle(c: ActContext, degrees: number, arm: 'front' | 'back' = 'front', weight = 1, both = false): ActPoint {
  const sx = arm === 'front' ? SHOULDER_X : -SHOULDER_X;
  const target = bodyPoint(c, sx + ARM_LENGTH * Math.cos(degrees * DEG), SHOULDER_Y + ARM_LENGTH * Math.sin(degrees * DEG));
  return c.rig.reach(target.x, target.y, arm, weight, both);
}

/** The world position of point (dx, dy) of a prop held at `scale`, turned by rot: the tip of a ladle, a spout. */
export function heldPoint(c: ActContext, hand: ActPoint, dx: number, dy: number, scale: number, rot = 0): ActPoint {
  const s = scale * HOLD_SCALE * bodyScale(c);
  const cos = Math.cos(rot);
  const sin = Math.sin(rot);
  return { x: hand.x + c.dir * (dx * cos - dy * sin) * s, y: hand.y + (dx * sin + dy * cos) * s };
}
