// Where the noodle cart may stand: clear of the player's stalls and their
// tables, the bus stop, a power job and the neighbours' sidewalk goods, and
// as near the middle of the player's view as may be.

import { busStopX } from '../../../shared';
import { simMethods } from '../../extendSim';
import { Sim } from '../../Sim';
import { inView, viewCentre } from '../../core/view';

declare module '../../Sim' {
  interface Sim {
    /** The cart's span at x keeps clear of everything it must, as gathered around it (by default just around x). */
    noodleSpotOk(x: number, around?: Clearances): boolean;
    /** The best place for the cart near the view, or −1. */
    noodleSpotNear(): number;
  }
}

/** The cart takes x − 340 to x + 280. */
export const SPAN = { left: 340, right: 280 } as const;
const STREET_END = 300;
const SLOT_MARGIN = 260;
const TABLE_CLEAR = 150;
const BUS_CLEAR = 250;
const POWER_CLEAR = 300;
const GEAR_CLEAR = 100;
const TRY_STEP = 60;
const TRY_REACH = 1800;
const IN_VIEW_FOR = 200;
const SCORE = { perPx: 0.5, nearView: 400, far: 900, farFromHero: 600, heroReach: 2200 };

/** How far x lies outside [a, b]; 0 inside. */
function outside(x: number, a: number, b: number): number {
  return x < a ? a - x : x > b ? x - b : 0;
}

function spanScore(sim: Sim, x: number): number {
  const a = x - SPAN.left;
  const b = x + SPAN.right;
  const view = a >= sim.viewLeft && b <= sim.viewRight ? 0 : inView(sim, a, IN_VIEW_FOR) && inView(sim, b, IN_VIEW_FOR) ? SCORE.nearView : SCORE.far;
  const farHero = Math.abs(x - sim.hero.x) > SCORE.heroReach ? SCORE.farFromHero : 0;
  return SCORE.perPx * Math.abs(x - viewCentre(sim)) + view + farHero;
}

/**
 * What the cart must keep clear of on a stretch of street. The place near the
 * view tries some thirty spots, so it gathers the stretch they all lie in once.
 */
export interface Clearances {
  /** The cart's span must start at or after lo and end at or before hi. */
  lo: number;
  hi: number;
  bus: number;
  power: number | null;
  /** x of each of the player's stalls, and of every table they may set out. */
  slots: number[];
  tables: number[];
  /** Per piece of neighbours' gear out: its house's left and right ends, then its own x. */
  gear: number[];
}

/** The clearances of every span that keeps within [left, right] with the gear's margin. */
export function clearancesOver(sim: Sim, left: number, right: number): Clearances {
  const cfg = sim.config;
  const slots: number[] = [];
  const tables: number[] = [];
  // By index: gathered every step while the cart looks for a place, and a for-of loop makes an iterator while
  // the code is cold.
  const owned = sim.ownedSlots;
  for (let i = 0; i < owned.length; i++) {
    const slot = owned[i];
    slots.push(slot.x);
    for (let k = 0; k < Sim.TABLE_LAYOUT.length; k++) tables.push(sim.tableAt(slot, k).x);
  }
  const gear: number[] = [];
  const houses = sim.houses(left, right);
  for (let h = 0; h < houses.length; h++) {
    const house = houses[h];
    const pieces = sim.gearOf(house);
    if (pieces.length === 0) continue;
    const from = sim.firstGearOut(house);
    for (let i = 0; i < pieces.length; i++) if (i >= from) gear.push(house.x, house.x + house.w, pieces[i].x);
  }
  const power = sim.powerJob ? sim.powerJob.x : null;
  return { lo: cfg.crossWidth + STREET_END, hi: sim.reachX - STREET_END, bus: busStopX(cfg), power, slots, tables, gear };
}

function clearAt(sim: Sim, x: number, c: Clearances): boolean {
  const a = x - SPAN.left;
  const b = x + SPAN.right;
  if (a < c.lo || b > c.hi) return false;
  const spacing = sim.config.slotSpacing;
  for (const slotX of c.slots) if (a < slotX + spacing + SLOT_MARGIN && b > slotX - SLOT_MARGIN) return false;
  for (const tableX of c.tables) if (outside(tableX, a, b) <= TABLE_CLEAR) return false;
  if (outside(c.bus, a, b) <= BUS_CLEAR) return false;
  if (c.power !== null && outside(c.power, a, b) <= POWER_CLEAR) return false;
  // Only the gear of houses reaching within the margin of the span counts.
  const gear = c.gear;
  for (let i = 0; i < gear.length; i += 3) {
    if (gear[i] < b + GEAR_CLEAR && gear[i + 1] > a - GEAR_CLEAR && outside(gear[i + 2], a, b) <= GEAR_CLEAR) return false;
  }
  return true;
}

simMethods({
  noodleSpotOk(x: number, around?: Clearances): boolean {
    return clearAt(this, x, around ?? clearancesOver(this, x - SPAN.left - GEAR_CLEAR, x + SPAN.right + GEAR_CLEAR));
  },

  noodleSpotNear(): number {
    const mid = viewCentre(this);
    const around = clearancesOver(this, mid - TRY_REACH - SPAN.left - GEAR_CLEAR, mid + TRY_REACH + SPAN.right + GEAR_CLEAR);
    let best = -1;
    let bestScore = Infinity;
    for (let d = 0; d <= TRY_REACH; d += TRY_STEP) {
      // A place d from the middle scores at least perPx · d; a pixel less covers the rounding of mid ± d.
      if (SCORE.perPx * (d - 1) >= bestScore) break;
      const tries = d === 0 ? 1 : 2;
      for (let k = 0; k < tries; k++) {
        const x = d === 0 ? mid : k === 0 ? mid + d : mid - d;
        // The score is cheap and the clearance dear: only a better place is looked at.
        const score = spanScore(this, x);
        if (!(score < bestScore) || !this.noodleSpotOk(x, around)) continue;
        best = x;
        bestScore = score;
      }
    }
    return best;
  },
});
