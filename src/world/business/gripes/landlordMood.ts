// How each lot's landlord feels: what hurts him, the daily check that sends
// him to complain, and the terms he asks for.

import { roundHalfUp } from '../../../shared';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import { type Place, placeOfSlot, SETTLED_BASE } from '../leases';
import type { GripeCause, LandlordMood } from './index';

export interface MoodReading {
  rid: number;
  /** Current score. */
  t: number;
  base: number;
  ratio: number;
  g: LandlordMood;
}

export interface GripeTerms {
  level: number;
  raise: number;
  pay: number;
  odds: number;
  rent: number;
  newRent: number;
}

declare module '../../Sim' {
  interface Sim {
    /** Lowers the goodwill of a lot's landlord and remembers why. */
    landlordHurt(slotIndex: number, amount: number, cause: GripeCause): void;
    landlordMood(place: Place): MoodReading | null;
    /** The daily check, run at the end of the morning's rent step. */
    landlordDay(): void;
    gripeTerms(place: Place): GripeTerms;
    /** The neighbours move out of the house at the lot. */
    vacateHouse(slotIndex: number): void;
  }
}

const ANGRY_LEVEL = 2;
const HURT_LEVEL = 1;
const FED_UP_RATIO = 0.33;
const HURT_RATIO = 0.45;
const STRIKE_PAY = 0.25;
const MIN_PAY = 100;
const ODDS = { base: 0.6, tier: 0.06, level: 0.2, strike: 0.1, lo: 0.1, hi: 0.85 } as const;

function scoreOf(sim: Sim, rid: number): number {
  return sim.soc.get(rid)?.t ?? 0;
}

simMethods({
  landlordHurt(slotIndex: number, amount: number, cause: GripeCause): void {
    if (!this.slots[slotIndex]?.stallId) return;
    const place = placeOfSlot(slotIndex);
    const rid = this.landlordOf(place);
    if (rid === null) return;
    this.soc.hurt(rid, amount, this.day);
    const mood = this.leases.good[place];
    if (mood) mood.cause = cause;
  },

  landlordMood(place: Place): MoodReading | null {
    const rid = this.landlordOf(place);
    const g = this.leases.good[place];
    if (rid === null || !g) return null;
    const t = scoreOf(this, rid);
    return { rid, t, base: g.base, ratio: g.base > 0 ? t / g.base : 1, g };
  },

  landlordDay(): void {
    const good = this.leases.good;
    const leased = new Set(this.leasePlaces());
    for (const place of Object.keys(good)) if (!leased.has(place)) delete good[place];
    const today = this.day;
    const tuning = Sim.GRIPE;
    for (const slot of this.ownedSlots) {
      if (slot.setup) continue;
      const place = placeOfSlot(slot.index);
      const rid = this.landlordOf(place);
      if (rid === null) continue;
      const t = scoreOf(this, rid);
      const mood = (good[place] ??= { base: t, strikes: 0, mult: 1, last: today });
      mood.base = Math.max(mood.base, t);
      if (mood.base < SETTLED_BASE || today - mood.last < tuning.gapDays) continue;
      if (this.leases.debts.some((d) => d.place === place)) continue;
      const ratio = mood.base > 0 ? t / mood.base : 1;
      const tierDrop = this.tierOfScore(t) < this.tierOfScore(mood.base);
      if (ratio < tuning.ratio || (tierDrop && ratio < tuning.dropRatio)) {
        mood.cause ??= 'cold';
        mood.due = true;
      }
    }
  },

  gripeTerms(place: Place): GripeTerms {
    const mood = this.landlordMood(place);
    const s = mood?.g.strikes ?? 0;
    const r = mood?.ratio ?? 1;
    const level = r < FED_UP_RATIO || s >= 2 ? ANGRY_LEVEL : r < HURT_RATIO || s >= 1 ? HURT_LEVEL : 0;
    const rent = this.leaseRent(place);
    const tuning = Sim.GRIPE;
    const raise = tuning.raise[level];
    const pay = Math.max(MIN_PAY, roundHalfUp((rent * (tuning.pay[level] + STRIKE_PAY * s)) / 10) * 10);
    const tier = mood ? this.soc.tier(mood.rid) : 0;
    const odds =
      level === ANGRY_LEVEL
        ? 0
        : Math.min(ODDS.hi, Math.max(ODDS.lo, ODDS.base + ODDS.tier * tier - ODDS.level * level - ODDS.strike * s));
    return { level, raise, pay, odds, rent, newRent: roundHalfUp((rent * (1 + raise)) / 10) * 10 };
  },

  vacateHouse(slotIndex: number): void {
    const key = this.houseAtSlot(slotIndex)?.key;
    if (key && !this.vacated.includes(key)) this.vacated.push(key);
  },
});
