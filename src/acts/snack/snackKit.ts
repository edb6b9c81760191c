// The snack stalls' kit: the counter top and its clip line, points ahead of
// the cook, the frame reset every snack act starts with, a reach that keeps
// the hands out of the body, and props stamped into the effect canvas.

import type { Graphics, Texture } from 'pixi.js';
import { drawTextureAt, lowestPoint, type TextureFit } from '../kit';
import type { ActContext, ActFrame, ActPoint } from '../types';

const COUNTER_RISE = 40;
const COUNTER_RISE_TALL = -22;
const SHOULDER_SIDE = 16;
const SHOULDER_UP = 92;
const BODY_RADIUS = 34;

/** The top of the counter, where the gear stands. */
export function snackCounterTop(c: ActContext): number {
  return c.counterTop + (c.tier >= 4 ? COUNTER_RISE_TALL : COUNTER_RISE);
}

/** The line below which nothing the snack acts stamp may reach: the counter's front. */
export function counterClipOf(c: ActContext): number {
  return snackCounterTop(c) + (c.tier >= 3 ? 2 : 4);
}

/** The clip line of each effect canvas, set by the frame that uses it. */
const clips = new WeakMap<Graphics, number>();

export function setClip(g: Graphics, y: number): void {
  clips.set(g, y);
}

export function clipOf(g: Graphics): number | undefined {
  return clips.get(g);
}

/** d plain pixels ahead of the cook. */
export function aheadX(c: ActContext, d: number): number {
  return c.x + c.dir * d;
}

export function mouthPoint(c: ActContext): ActPoint {
  return { x: aheadX(c, 12), y: c.y - 118 };
}

export function browPoint(c: ActContext): ActPoint {
  return { x: aheadX(c, 12), y: c.y - 140 };
}

/** Starts a snack act's frame: the clip line, the pose, empty hands and the mood. */
export function snackReset(c: ActFrame, mood = 'calm', talking = false, pose = 'stand'): void {
  setClip(c.fx, counterClipOf(c));
  c.rig.pose(pose, c.t);
  c.rig.hold(null);
  c.rig.holdBack(null);
  c.rig.setMood(mood, talking);
}

/** Reaches a hand to a point, first pushing a target inside the body out in front of it. */
export function snackReach(c: ActContext, x: number, y: number, arm: 'front' | 'back' = 'front', weight = 1): ActPoint {
  const sx = aheadX(c, arm === 'front' ? SHOULDER_SIDE : -SHOULDER_SIDE);
  const sy = c.y - SHOULDER_UP;
  const o = y - sy;
  let tx = x;
  if (o > -BODY_RADIUS && o < 8 && Math.hypot(x - sx, o) < BODY_RADIUS) tx = sx + c.dir * Math.sqrt(BODY_RADIUS * BODY_RADIUS - o * o);
  return c.rig.reach(tx, y, arm, weight);
}

/** `snackReach` to a point. */
export function snackReachAt(c: ActContext, p: ActPoint, arm: 'front' | 'back' = 'front', weight = 1): ActPoint {
  return snackReach(c, p.x, p.y, arm, weight);
}

export interface StampOptions extends TextureFit {
  sx?: number;
  sy?: number;
}

/**
 * Stamps a baked prop into the effect canvas, its anchor (by default the
 * bottom centre) at (x, y); with the canvas's clip line set, a picture whose
 * lowest corner would fall below it is left out whole.
 */
export function stampProp(g: Graphics, texture: Texture, x: number, y: number, scale = 1, o: StampOptions = {}): void {
  const fit: TextureFit = { ax: 0.5, ay: 1, ...o };
  const w = texture.frame.width * scale * (o.sx ?? 1);
  const h = texture.frame.height * scale * (o.sy ?? 1);
  const clip = clips.get(g);
  if (clip !== undefined && lowestPoint(y, w, h, fit) > clip) return;
  drawTextureAt(g, texture, x, y, w, h, fit);
}

/** Sets the canvas's transform to a frame at (x, y), turned by angle, its x axis mirrored by flipX; the caller resets it. */
export function localFrame(g: Graphics, x: number, y: number, angle = 0, flipX = 1): void {
  const cos = Math.cos(angle);
  const sin = Math.sin(angle);
  g.setTransform(flipX * cos, flipX * sin, -sin, cos, x, y);
}
