// Where the noodle cart may stand: clear of the player's stalls and their
// tables, the bus stop, a power job and the neighbours' sidewalk goods, and
// as near the middle of the player's view as may be.

import { busStopX } from '../../../shared';
import { simMethods } from '../../extendSim';
import { Sim } from '../../Sim';
import { inView, viewCentre } from '../../core/view';

declare module '../../Sim' {
  interface Sim {
    /** The cart's span at x keeps clear of everything it must. */
    noodleSpotOk(x: number): boolean;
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

simMethods({
  noodleSpotOk(x: number): boolean {
    const cfg = this.config;
    const a = x - SPAN.left;
    const b = x + SPAN.right;
    if (a < cfg.crossWidth + STREET_END || b > this.reachX - STREET_END) return false;
    for (const slot of this.ownedSlots) {
      if (a < slot.x + cfg.slotSpacing + SLOT_MARGIN && b > slot.x - SLOT_MARGIN) return false;
      for (let k = 0; k < Sim.TABLE_LAYOUT.length; k++) {
        if (outside(this.tableAt(slot, k).x, a, b) <= TABLE_CLEAR) return false;
      }
    }
    if (outside(busStopX(cfg), a, b) <= BUS_CLEAR) return false;
    if (this.powerJob && outside(this.powerJob.x, a, b) <= POWER_CLEAR) return false;
    for (const house of this.houses(a - GEAR_CLEAR, b + GEAR_CLEAR)) {
      const gear = this.gearOf(house);
      for (let i = 0; i < gear.length; i++) if (this.gearOut(house, i) && outside(gear[i].x, a, b) <= GEAR_CLEAR) return false;
    }
    return true;
  },

  noodleSpotNear(): number {
    const mid = viewCentre(this);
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
        if (!(score < bestScore) || !this.noodleSpotOk(x)) continue;
        best = x;
        bestScore = score;
      }
    }
    return best;
  },
});
