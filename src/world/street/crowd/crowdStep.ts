// The crowd step, every 0.4 s of the open day: watchers counted round the
// live hotspots, those whose hotspot has gone break off, a gone hotspot that
// had watchers leaves a rumour, and each hotspot draws a few more passers-by
// until its crowd is full.

import { roundHalfUp } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import { newReaction, type Hotspot, type HotspotKind } from '../crowds';
import { clamp } from '../../core/clamp';
import { widenFields } from '../../core/layout';
import { hotspotOf } from './hotspots';

declare module '../../Sim' {
  interface Sim {
    /** Every 0.4 s: crowds gather at hotspots, and gone hotspots leave rumours. */
    updateCrowds(dt: number): void;
  }
}

const CROWD_EVERY = 0.4;
const MAX_RUMOURS = 10;
/** Each hotspot takes at most this many new watchers a round. */
const RECRUITS_PER_ROUND = 2;
const BREAK_OFF = { base: 1, spread: 1.6 };
const REACH = { base: 360, perWatcher: 45 };
const GATHER_SECS = { base: 7, spread: 8 };
/** Where a watcher stands: beside a work zone, or on an arc round the hotspot. */
const BESIDE_ZONE = { base: 30, spread: 120 };
const ARC = { base: 140, spread: 110, perWatcher: 12, angle: 0.2, angleSpread: 1.2 };
const PLACE_Y = { up: 40, spread: 180, belowFacade: 50, aboveCurb: 25 };
const WALKERS: ReadonlySet<string> = new Set(['walking', 'leaving']);
/** The chance of each watching variant by kind: thresholds on a draw, then the variants. */
const VARIANTS: Readonly<Record<HotspotKind, { below: readonly number[]; n: readonly number[] }>> = {
  danger: { below: [0.45, 0.72, 0.86], n: [0, 1, 2, 3] },
  scandal: { below: [0.55, 0.8], n: [0, 1, 3] },
  odd: { below: [0.75], n: [0, 1] },
  fun: { below: [0.62], n: [0, 1] },
};

/** How many watchers a hotspot holds at most, in this rain. */
export function watcherCap(sim: Sim, power: number): number {
  return roundHalfUp((2 + 9 * power) * sim.lively.mult * (1 - 0.8 * sim.weather.rain));
}

function variantOf(kind: HotspotKind, u: number): number {
  const { below, n } = VARIANTS[kind];
  const i = below.findIndex((b) => u < b);
  return n[i < 0 ? below.length : i];
}

/** How readily a person joins: a talkative resident more, a grumpy one less at a fun hotspot. */
function traitFactor(sim: Sim, p: Person, kind: HotspotKind): number {
  const r = p.rid === undefined ? null : sim.resident(p.rid);
  if (!r) return 1;
  return 0.6 + 0.9 * r.talkative - (kind === 'fun' ? 0.5 * r.grumpy : 0);
}

function candidate(sim: Sim, p: Person, spot: Hotspot, watchers: number): boolean {
  if (!WALKERS.has(p.state) || p.y <= sim.config.facadeY || !sim.bystander(p)) return false;
  if (spot.kind === 'danger' && p.body === 'kid') return false;
  return Math.abs(p.x - spot.x) <= REACH.base + REACH.perWatcher * watchers;
}

function join(sim: Sim, p: Person, spot: Hotspot, watchers: number): void {
  const cfg = sim.config;
  const t = GATHER_SECS.base + GATHER_SECS.spread * sim.rand();
  const n = variantOf(spot.kind, sim.rand());
  const side = p.x >= spot.x ? 1 : -1;
  const zone = sim.inWorkZone(spot.x);
  let ax: number;
  if (zone) {
    ax = zone.x + side * (zone.r + BESIDE_ZONE.base + BESIDE_ZONE.spread * sim.rand());
  } else {
    const a = ARC.angle + ARC.angleSpread * sim.rand();
    ax = spot.x + side * Math.cos(a) * (ARC.base + ARC.spread * sim.rand() + ARC.perWatcher * watchers);
  }
  const ay = clamp(spot.y - PLACE_Y.up + PLACE_Y.spread * (sim.rand() - 0.5), cfg.facadeY + PLACE_Y.belowFacade, cfg.curbY - PLACE_Y.aboveCurb);
  p.react = newReaction('gather', t, t, { x: spot.x, y: spot.y, ax, ay, n, hot: spot.key });
}

/** Draws new watchers to a hotspot, checking its cap before each. */
function recruit(sim: Sim, spot: Hotspot & { watchers: number }): void {
  const cap = watcherCap(sim, spot.power);
  const mult = sim.lively.mult;
  let taken = 0;
  for (const p of sim.people) {
    if (spot.watchers >= cap || taken >= RECRUITS_PER_ROUND) return;
    const c = spot.watchers;
    if (!candidate(sim, p, spot, c)) continue;
    const chance = 0.28 * spot.power * (1 + 0.35 * c) * mult * traitFactor(sim, p, spot.kind);
    if (sim.rand() > chance) continue;
    join(sim, p, spot, c);
    spot.watchers += 1;
    taken += 1;
  }
}

/** This round's record of the hotspot, its watchers to be counted, widened as the hotspots are. */
function watched({ key, x, y, kind, topic, power, until }: Hotspot): Hotspot & { watchers: number } {
  const spot = { key, x, y, kind, topic, power, until, watchers: 0 };
  widenFields(spot);
  return spot;
}

function countWatchers(sim: Sim, spots: Hotspot[]): Array<Hotspot & { watchers: number }> {
  const now = spots.map(watched);
  // By index: every crowd round walks everyone, and a for-of loop makes an iterator while the code is cold.
  const people = sim.people;
  for (let i = 0; i < people.length; i++) {
    const p = people[i];
    const r = p.react;
    if (r?.kind !== 'gather' || p.state === 'gone') continue;
    const spot = hotspotOf(now, r.hot);
    if (spot) {
      spot.watchers += 1;
    } else if (!r.fled) {
      r.fled = true;
      r.t = Math.min(r.t, BREAK_OFF.base + BREAK_OFF.spread * sim.rand());
      sim.talk(p, 'crowd.after', 0.5, 2);
    }
  }
  return now;
}

function spreadRumours(sim: Sim): void {
  sim.prevSpots.forEach((prev, key) => {
    if (!hotspotOf(sim.hotspotsNow, key) && prev.watchers >= 1) sim.rumors.push({ topic: prev.topic, day: sim.day, hour: sim.hour, told: 0 });
  });
  if (sim.rumors.length > MAX_RUMOURS) sim.rumors.splice(0, sim.rumors.length - MAX_RUMOURS);
  const next = new Map<string, { topic: string; watchers: number }>();
  for (const s of sim.hotspotsNow) {
    const watchers = Math.max(s.watchers, sim.prevSpots.get(s.key)?.watchers ?? 0);
    next.set(s.key, { topic: s.topic, watchers });
  }
  sim.prevSpots = next;
}

simMethods({
  updateCrowds(dt: number): void {
    this.crowdT -= dt;
    if (this.crowdT > 0) return;
    this.crowdT = CROWD_EVERY;
    this.flashes = this.flashes.filter((f) => (f.until ?? 0) > this.elapsed);
    this.hotspotsNow = countWatchers(this, this.hotspots());
    spreadRumours(this);
    for (const spot of this.hotspotsNow) recruit(this, spot);
  },
});
