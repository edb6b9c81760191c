// The day's plan of the three big street scenes (football, the brawl and the
// crash), how often each may come back within a day, and the gate that every
// big scene and street event waits for.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';

export type BigScene = 'football' | 'brawl' | 'crash';

declare module '../../Sim' {
  interface Sim {
    /** Plans today's football, crash and brawl hours (at construction, at a day's start and after a load). */
    planScenes(): void;
    /** The hour of today's first football match, or −1. */
    footballPlan(): number;
    /** Counts a start of the kind and plans its next start within the window (hours from now), or none. */
    sceneAgain(kind: BigScene, window: readonly [number, number], latest: number, chance: number): void;
    /** No tutorial, set-up, raid, ceremony or visit stands in the way of a street scene. */
    sceneOk(): boolean;
  }
}

/** Starts a day per kind at the liveliness levels 0, 1 and 2. */
const DAILY_CAP = [1, 2, 3] as const;
/** No big scene is tried after these hours. */
export const SCENE_LATEST: Readonly<Record<BigScene, number>> = { football: 17.6, brawl: 20.5, crash: 19.5 };
const LATE_START = { base: 0.1, spread: 0.4 };
const WEEKEND_MORNING = { chance: 0.9, cap: 0.97, from: 8, spread: 1.5 };
const WEEKEND_AFTERNOON = { chance: 0.7, from: 15, spread: 1.5 };
const WEEKDAY = { chance: 0.85, cap: 0.95, from: 15.9, spread: 1 };
const CRASH_PLAN = { chance: 0.3, cap: 0.7, from: 8.5, spread: 5 };
const BRAWL_PLAN = { chance: 0.55, cap: 0.9, from: 8.5, spread: 5 };
const AGAIN_CAP = 0.95;

/**
 * A planned hour that already lies behind the clock (after a load or a late
 * start): it moves to a little after now while the kind's latest hour is
 * still ahead, else it is dropped. An hour not planned, or still ahead, stays.
 */
export function catchUp(sim: Sim, at: number, latest: number, spread: (left: number) => number): number {
  const h = sim.hour;
  if (at < 0 || at >= h) return at;
  return h < latest ? h + LATE_START.base + sim.rand() * spread(latest - h - LATE_START.base) : -1;
}

function chanceAt(sim: Sim, chance: number, cap: number, from: number, spread: number, mult: number): number {
  return sim.rand() < Math.min(cap, chance * mult) ? from + spread * sim.rand() : -1;
}

simMethods({
  planScenes(): void {
    const m = this.lively.mult;
    this.sceneCount = { football: 0, brawl: 0, crash: 0 };
    const football = this.footballPlan();
    const crash = chanceAt(this, CRASH_PLAN.chance, CRASH_PLAN.cap, CRASH_PLAN.from, CRASH_PLAN.spread, m);
    const brawl = chanceAt(this, BRAWL_PLAN.chance, BRAWL_PLAN.cap, BRAWL_PLAN.from, BRAWL_PLAN.spread, m);
    const later = () => LATE_START.spread;
    this.sceneAt = {
      football: catchUp(this, football, SCENE_LATEST.football, later),
      brawl: catchUp(this, brawl, SCENE_LATEST.brawl, later),
      crash: catchUp(this, crash, SCENE_LATEST.crash, later),
    };
  },

  footballPlan(): number {
    const c = this.lively.chosenMult;
    if (!this.weekend) return chanceAt(this, WEEKDAY.chance, WEEKDAY.cap, WEEKDAY.from, WEEKDAY.spread, c);
    const morning = chanceAt(this, WEEKEND_MORNING.chance, WEEKEND_MORNING.cap, WEEKEND_MORNING.from, WEEKEND_MORNING.spread, c);
    if (morning >= 0) return morning;
    return chanceAt(this, WEEKEND_AFTERNOON.chance, 1, WEEKEND_AFTERNOON.from, WEEKEND_AFTERNOON.spread, 1);
  },

  sceneAgain(kind: BigScene, [from, to]: readonly [number, number], latest: number, chance: number): void {
    const football = kind === 'football';
    const count = (this.sceneCount[kind] += 1);
    const level = football ? this.lively.level : this.lively.effective;
    const next = this.hour + from + (to - from) * this.rand();
    const mult = football ? this.lively.chosenMult : this.lively.mult;
    const again = count < DAILY_CAP[level] && next < latest && this.rand() < Math.min(AGAIN_CAP, chance * mult);
    this.sceneAt[kind] = again ? next : -1;
  },

  sceneOk(): boolean {
    if (this.demo || this.intro !== null || this.prep !== null || this.phase !== 'open') return false;
    if (this.raid || this.ceremony || this.dealVisit) return false;
    return !this.angelLive();
  },
});
