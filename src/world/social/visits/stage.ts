// The stage a visit holds on the pavement: the point it plays at and its
// cast. Bystanders step aside from it and fall quiet near it, and while it
// holds, other scenes wait.

import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { newReaction, type Reaction } from '../../street/crowds';
import type { Speaker } from '../../residents/speakers';
import { clamp } from '../../core/clamp';
import { investorHoldsStage } from '../angel/angelVisit';
import { hypot } from '../../../shared';

declare module '../../Sim' {
  interface Sim {
    /** Quiets and moves aside the bystanders around a stage. */
    angelClear(stage: { x: number; y: number }, radius?: number): void;
    /** The candidate spot near x with the fewest busy people around. */
    quietSpot(x: number, ...offsets: number[]): number;
    /** Where a person stepping aside from x on that side stands. */
    yieldSpot(person: Person, x: number, side: -1 | 1): number;
    /** The stage held for a pavement visit, only while no visit before it in rank runs. */
    holdVisitStage(visit: StageVisit, x: number, y: number, cast: number[], dt: number, radius?: number): void;
    /** Each step the stage is let go before the visits hold it again; the investor, who steps first, keeps it while he holds it. */
    renewStage(): void;
  }
}

/** The pavement visits that hold the stage, first in rank first: while one runs, the stage is its own. */
const STAGE_VISITS = ['angelVisit', 'offerVisit', 'dealVisit'] as const;
export type StageVisit = (typeof STAGE_VISITS)[number];

const HUSH_REACH = 640;
const CLEAR_EVERY = 0.3;
const HOLD_RADIUS = 380;
const CLEAR_RADIUS = 450;
const LEAVING_HOLDS = 1.4;
const OWN_KEYS = ['tax.', 'tower.', 'intro.'];
const ANGEL_KEY = 'angel.';
const BAND = { aboveFacade: 2, belowCurb: 40 };
const YIELD_Y = { belowFacade: 50, aboveCurb: 30, spread: 60 };
const YIELD_T = 999;
const FADED_IN = 0.5;
const INTERRUPTIBLE: ReadonlySet<string> = new Set(['shelter', 'meet', 'lost', 'kid']);
const CROWD_KINDS: ReadonlySet<string> = new Set(['passer', 'resident', 'stall', 'goods', 'visitor', 'atm', 'bus']);
const WALKING: ReadonlySet<string> = new Set(['walking', 'leaving', 'toStall', 'back', 'chatting', 'crossWait', 'following']);
const QUIET_REACH = 230;
const QUIET_WEIGHT = 600;
const QUIET_MARGIN = { left: 80, right: 400 };
const BUSY_STATES: ReadonlySet<string> = new Set(['ordered', 'served', 'dining', 'waving', 'buying']);
const YIELD_SPOT = { base: 300, step: 22, kinds: 7, left: 60, right: 100 };
const YIELD_PACE = 1.15;
const YIELD_NEAR = 6;
const YIELD_REPICK = 280;
const FLEE = { base: 0.2, zone: 1.2, stage: 1.4 };
const LOOK_UP = 150;

function stageOwner(sim: Sim): StageVisit | null {
  return STAGE_VISITS.find((visit) => sim[visit] !== null) ?? null;
}

function leavingPast(visit: { phase: string; t: number } | null): boolean {
  return visit !== null && !(visit.phase === 'leaving' && visit.t > LEAVING_HOLDS);
}

function sceneSubHeld(visit: { sub: number } | null): boolean {
  return visit !== null && visit.sub >= 1 && visit.sub <= 3;
}

function idOf(who: Speaker): number | undefined {
  return 'id' in who && typeof who.id === 'number' ? who.id : undefined;
}

function mayStepAside(sim: Sim, p: Person, stage: { x: number; y: number }, radius: number): boolean {
  const cfg = sim.config;
  if (p.state === 'gone' || p.mounted || p.cast || !(p.fade >= FADED_IN)) return false;
  if (p.id === sim.angelVisit?.personId || sim.stageCast.includes(p.id)) return false;
  if (Math.abs(p.x - stage.x) > radius || p.y < cfg.facadeY - BAND.aboveFacade || p.y > cfg.curbY + BAND.belowCurb) return false;
  const r = p.react;
  if (r && (r.kind === 'yield' || !INTERRUPTIBLE.has(r.kind))) return false;
  if (p.kind === 'animal') return p.followId === null;
  return CROWD_KINDS.has(p.kind) && WALKING.has(p.state) && (r !== undefined || sim.bystander(p));
}

simMethods({
  angelLive(): boolean {
    const tu = this.tuVisit;
    const tax = this.taxVisit;
    const grab = this.ticketGrab;
    if ((tu && tu.sub < 4) || (tax && tax.sub < 4) || sceneSubHeld(grab)) return true;
    return leavingPast(this.angelVisit) || leavingPast(this.offerVisit) || leavingPast(this.dealVisit);
  },

  holdStage(x: number, y: number, cast: number[], dt: number, radius = HOLD_RADIUS): void {
    this.angelStageNow = { x, y };
    this.stageCast = cast;
    this.angelClearT -= dt;
    if (this.angelClearT > 0) return;
    this.angelClearT = CLEAR_EVERY;
    this.angelClear({ x, y }, radius);
  },

  holdVisitStage(visit: StageVisit, x: number, y: number, cast: number[], dt: number, radius?: number): void {
    if (stageOwner(this) === visit) this.holdStage(x, y, cast, dt, radius);
  },

  dropStage(): void {
    this.stageCast = [];
    if (stageOwner(this) === null) this.angelStageNow = null;
  },

  renewStage(): void {
    const visit = this.angelVisit;
    if (visit && investorHoldsStage(visit)) return;
    this.angelStageNow = null;
    this.stageCast = [];
  },

  hushed(x: number, personId = -2): boolean {
    const stage = this.angelStageNow;
    if (!stage || Math.abs(stage.x - x) > HUSH_REACH) return false;
    return personId !== this.angelVisit?.personId && !this.stageCast.includes(personId);
  },

  sceneMute(who: Speaker, key: string): boolean {
    if (OWN_KEYS.some((k) => key.startsWith(k))) return false;
    const tu = this.tuVisit;
    const tax = this.taxVisit;
    if (who === this.hero) return sceneSubHeld(tu) || sceneSubHeld(tax);
    const id = idOf(who);
    return id !== undefined && (id === tu?.pid || id === tax?.pid);
  },

  angelClear(stage: { x: number; y: number }, radius = CLEAR_RADIUS): void {
    const cfg = this.config;
    const investor = this.angelVisit?.personId;
    for (const p of this.people) {
      if (p.id === investor || this.stageCast.includes(p.id) || Math.abs(p.x - stage.x) > HUSH_REACH) continue;
      if (p.say && !p.sayKey?.startsWith(ANGEL_KEY)) {
        p.say = null;
        p.sayTimer = 0;
      }
    }
    for (const p of this.people) {
      if (!mayStepAside(this, p, stage, radius)) continue;
      p.say = null;
      p.sayTimer = 0;
      const side: -1 | 1 = p.x >= stage.x ? 1 : -1;
      const ay = clamp(p.y + (this.rand() - 0.5) * YIELD_Y.spread, cfg.facadeY + YIELD_Y.belowFacade, cfg.curbY - YIELD_Y.aboveCurb);
      p.react = newReaction('yield', YIELD_T, YIELD_T, { x: stage.x, y: stage.y, ax: this.yieldSpot(p, stage.x, side), ay });
    }
  },

  quietSpot(x: number, ...offsets: number[]): number {
    let best = x;
    let bestScore = Infinity;
    const lo = this.config.crossWidth + QUIET_MARGIN.left;
    const hi = this.reachX - QUIET_MARGIN.right;
    for (const offset of offsets) {
      const spot = clamp(x + offset, lo, hi);
      const busy = this.people.filter(
        (p) => p.state !== 'gone' && Math.abs(p.x - spot) <= QUIET_REACH && (BUSY_STATES.has(p.state) || p.cast === 'event'),
      ).length;
      const score = busy + Math.abs(offset) / QUIET_WEIGHT;
      if (score < bestScore) {
        bestScore = score;
        best = spot;
      }
    }
    return best;
  },

  yieldSpot(person: Person, x: number, side: -1 | 1): number {
    const away = YIELD_SPOT.base + (person.id % YIELD_SPOT.kinds) * YIELD_SPOT.step;
    const spot = x + side * away;
    const outside = spot < this.config.crossWidth + YIELD_SPOT.left || spot > this.reachX - YIELD_SPOT.right;
    return outside ? x - side * away : spot;
  },
});

/**
 * One step of a person stepping aside: from a work zone it follows the zone,
 * else the stage; once its source is gone it breaks off soon.
 */
export function yieldReact(sim: Sim, p: Person, r: Reaction, dt: number): void {
  const zone = r.zone === undefined ? undefined : sim.workZonesNow.find((z) => z.key === r.zone);
  const stage = r.zone === undefined ? sim.angelStageNow : null;
  if (zone) r.x = zone.x;
  else if (stage) {
    r.x = stage.x;
    r.y = stage.y;
    if (r.ax !== undefined && Math.abs(r.ax - stage.x) < YIELD_REPICK) r.ax = sim.yieldSpot(p, stage.x, p.x >= stage.x ? 1 : -1);
  } else if (!r.fled) {
    r.fled = true;
    r.t = Math.min(r.t, FLEE.base + sim.rand() * (r.zone === undefined ? FLEE.stage : FLEE.zone));
  }
  const ax = r.ax ?? p.x;
  const ay = r.ay ?? p.y;
  if (hypot(ax - p.x, ay - p.y) > YIELD_NEAR) sim.walkTo(p, ax, ay, dt, YIELD_PACE);
  else if (p.kind === 'animal') p.scene = undefined;
  else {
    p.dir = (r.x ?? p.x) >= p.x ? 1 : -1;
    const lookUp = Math.sin(0.9 * sim.elapsed + p.id) > -0.2;
    p.scene = lookUp ? { pose: 'stand', mood: 'calm', look: { x: r.x ?? p.x, y: (r.y ?? p.y) - LOOK_UP } } : { pose: 'stand', mood: 'calm' };
  }
  sim.reactDone(p, r);
}
