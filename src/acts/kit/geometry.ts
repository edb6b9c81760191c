import type { ActContext, ActPoint } from '../types';

const DEFAULT_BODY_SCALE = 0.72;
const BASE_RISE = 118;

/** The rig's body scale, or 0.72 for a rig that has none yet. */
export function bodyScale(c: ActContext): number {
  return Math.abs(c.rig.scale.y) || DEFAULT_BODY_SCALE;
}

/** The stall row's base line. */
export function counterBase(c: ActContext): number {
  return c.counterTop + BASE_RISE;
}

/** The working surface on which cups, jars and boards stand. */
export function counterSurface(c: ActContext): number {
  return counterBase(c) - (c.tier >= 4 ? 140 : 82);
}

/** d plain pixels ahead of the person. */
export function ahead(c: ActContext, d: number): number {
  return c.x + c.dir * d;
}

/** A point on the body in body units (+dx ahead, dy down from the feet); by default about the head. */
export function bodyPoint(c: ActContext, dx = 0, dy = -200): ActPoint {
  const s = bodyScale(c);
  return { x: c.x + c.dir * dx * s, y: c.y + dy * s };
}

/** The stall's pot: its centre and mouth radius. */
export function potSpot(c: ActContext): ActPoint & { rx: number } {
  const dx = c.tier >= 4 ? 133 : c.tier === 3 ? 82 : 78;
  return { x: c.counterX + dx, y: counterBase(c) - (c.tier >= 4 ? 196 : 112), rx: c.tier >= 3 ? 44 : 26 };
}

/** Turns the person toward x (right when x is at the feet), mirroring the rig; returns the new facing. */
export function faceToward(c: ActContext, x: number): number {
  c.dir = x >= c.x ? 1 : -1;
  c.rig.scale.x = c.dir * Math.abs(c.rig.scale.x || bodyScale(c));
  return c.dir;
}

/** Turns to the working surface, back to the pot. */
export function faceAwayFromPot(c: ActContext): number {
  return faceToward(c, potSpot(c).x > c.x ? c.x - 100 : c.x + 100);
}
