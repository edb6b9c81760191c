// The sidewalk route of a walker: planned with A*, replanned every second,
// and escalated while the walker makes no headway: a wider search, a short
// back-off, detours to points beside the goal, and at last giving up.

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person, WalkPoint } from '../records';
import { laterPersonFields } from '../core/people';
import { findPath } from './findPath';
import { within } from './within';
import { hypot } from '../../shared';

/**
 * A walker's sidewalk route. Routes come back from snapshots, so every field
 * beyond the goal and the waypoints may be missing and then reads as unset.
 */
export interface WalkRoute {
  /** The goal it was planned for. */
  tx: number;
  ty: number;
  /** Waypoints still ahead. */
  pts: WalkPoint[];
  /** Elapsed time of the plan. */
  at?: number;
  /** Position and time of the last headway mark. */
  last?: WalkPoint;
  lastAt?: number;
  /** How often the walker was found stuck on the way to this goal. */
  stuck?: number;
  /** A point beside the goal to head for instead. */
  alt?: WalkPoint | null;
  /** Elapsed time until which the walker stands. */
  waitUntil?: number | null;
  /** Headway since the stuck count last rose. */
  gain?: number;
}

declare module '../records' {
  interface Person {
    route?: WalkRoute | null;
  }
}

laterPersonFields('route');

declare module '../Sim' {
  interface Sim {
    /** The point the person should step toward now on its way to (x, y). */
    routeStep(person: Person, x: number, y: number): WalkPoint;
  }
}

const SAME_GOAL = 12;
const REPLAN_EVERY = 1;
const STUCK_AFTER = 1.5;
/** Moving less than this counts as no headway. */
const HEADWAY = 6;
/** Headway since the count last rose that clears the count. */
const RECOVERED = 40;
const NEAR_MARGIN = 320;
const WIDE_MARGIN = 700;
const BACK_OFF_X = 70;
const BACK_OFF_Y = 30;
const GIVE_UP = 5;
const DETOURS: ReadonlyArray<readonly [number, number]> = [
  [60, 0],
  [-60, 0],
  [0, 40],
  [110, 20],
  [-110, 20],
  [0, 80],
];

/** The walker's distance to b; asked every step, so no point of the walker's place is made for it. */
function away(p: Person, b: WalkPoint): number {
  return hypot(p.x - b.x, p.y - b.y);
}

/** The goal (x, y): the route's last point when it ends exactly there, as it mostly does, so no point is made every step. */
function theGoal(last: WalkPoint, x: number, y: number): WalkPoint {
  return last.x === x && last.y === y ? last : { x, y };
}

function plan(sim: Sim, p: Person, from: WalkPoint, goal: WalkPoint, margin: number): WalkPoint[] | null {
  const cfg = sim.config;
  const boxes = sim.walkBlocks(p, goal.x, goal.y);
  return findPath(from.x, from.y, goal.x, goal.y, cfg.facadeY - 2, cfg.curbY + 90, boxes, cfg.curbY - 4, margin);
}

/** Out of ideas: a leaver turns round, anyone else leaves away from its goal. */
function giveUp(sim: Sim, p: Person, x: number): void {
  if (p.state === 'leaving') {
    const heading = p.exitX >= p.x ? 1 : -1;
    p.exitX = sim.offscreenX(-heading, p.x);
    return;
  }
  if (p.kind === 'stall' && p.slotIndex >= 0) sim.slotStats(p.slotIndex).lost += 1;
  p.doorX = null;
  sim.leaveStreet(p, p.x >= x ? 1 : -1);
}

function replan(sim: Sim, p: Person, old: WalkRoute | null, stuck: boolean, x: number, y: number): WalkRoute {
  const cfg = sim.config;
  const now = sim.elapsed;
  const count = old?.stuck ?? 0;
  const k = stuck ? count + 1 : count;
  let alt = old?.alt ?? null;
  let waitUntil: number | null = null;
  const here = { x: p.x, y: p.y };
  let pts: WalkPoint[] | null;
  if (k === 0 || k === 1) {
    pts = plan(sim, p, here, alt ?? { x, y }, k === 0 ? NEAR_MARGIN : WIDE_MARGIN);
  } else if (k === 2) {
    waitUntil = now + 0.8 + sim.rand() * 0.8;
    const goal = alt ?? { x, y };
    const side = goal.x >= p.x ? 1 : -1;
    const back = { x: p.x - side * BACK_OFF_X, y: Math.min(cfg.curbY + 30, p.y + BACK_OFF_Y) };
    pts = [back, ...(plan(sim, p, back, goal, WIDE_MARGIN) ?? [])];
  } else {
    const [dx, dy] = DETOURS[count % DETOURS.length];
    alt = { x: x + dx, y: Math.min(cfg.curbY + 30, y + dy) };
    pts = plan(sim, p, here, alt, WIDE_MARGIN);
  }
  // A periodic replan is no headway: the progress mark stays where it was
  // unless the route is new or the walker has just been found stuck.
  const fresh = old === null || stuck;
  const route: WalkRoute = {
    tx: x,
    ty: y,
    pts: pts && pts.length > 0 ? pts : [alt ?? { x, y }],
    at: now,
    last: fresh ? here : (old.last ?? here),
    lastAt: fresh ? (waitUntil ?? now) : (old.lastAt ?? now),
    stuck: k,
    alt,
    waitUntil,
    gain: fresh ? 0 : (old.gain ?? 0),
  };
  if (k >= GIVE_UP) {
    route.stuck = 0;
    giveUp(sim, p, x);
  }
  return route;
}

/** The goal has moved too far from the one the route was planned for. */
function goalMoved(route: WalkRoute, x: number, y: number): boolean {
  return Math.abs(route.tx - x) > SAME_GOAL || Math.abs(route.ty - y) > SAME_GOAL;
}

/** No headway for too long. */
function stuckOn(route: WalkRoute, p: Person, now: number): boolean {
  return now - (route.lastAt ?? now) > STUCK_AFTER && away(p, route.last ?? p) < HEADWAY;
}

/** Time for the route's periodic plan, or nothing left of it. */
function due(route: WalkRoute, now: number): boolean {
  return route.pts.length === 0 || now - (route.at ?? -Infinity) > REPLAN_EVERY;
}

/** Moves the headway mark to the walker once it has come far enough; enough headway clears the stuck count. */
function markHeadway(route: WalkRoute, p: Person, now: number): void {
  const moved = away(p, route.last ?? p);
  if (moved < HEADWAY) return;
  route.gain = (route.gain ?? 0) + moved;
  if (route.gain > RECOVERED) route.stuck = 0;
  route.last = { x: p.x, y: p.y };
  route.lastAt = now;
}

/** Drops the waypoints the walker has reached; the next one, or the goal (or its alternative) on the last leg. */
function nextPoint(route: WalkRoute, p: Person, x: number, y: number): WalkPoint {
  const pts = route.pts;
  while (pts.length > 1 && within(p.x - pts[0].x, p.y - pts[0].y, HEADWAY)) pts.shift();
  if (pts.length > 1) return pts[0];
  return route.alt ?? theGoal(pts[0], x, y);
}

// The step of a walker on its way is a few small decisions; planning anew is the rare, long part.
simMethods({
  routeStep(p: Person, x: number, y: number): WalkPoint {
    const now = this.elapsed;
    let route = p.route ?? null;
    if (route && goalMoved(route, x, y)) route = null;
    if (route && route.waitUntil != null && route.waitUntil > now) return { x: p.x, y: p.y };
    const stuck = route !== null && stuckOn(route, p, now);
    if (!route || stuck || due(route, now)) route = replan(this, p, route, stuck, x, y);
    else markHeadway(route, p, now);
    p.route = route;
    return nextPoint(route, p, x, y);
  },
});
