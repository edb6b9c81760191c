// The flood tide's calendar and level: every thirty days from day 3 the
// water rises over 1.5 h, stands for about a day, and falls over its last
// 3 h; where it runs deep, and which lots it closes, follow from its start.

import { simMethods } from '../../extendSim';
import { Sim } from '../../Sim';
import { clamp } from '../../core/clamp';

declare module '../../Sim' {
  interface Sim {
    /** Absolute game hours: day × 24 + hour. */
    readonly tideNow: number;
    /** Flood level 0..1. */
    readonly tideLv: number;
    /** The flood brings rain now (from half an hour before its start until 5 h after). */
    tideRain(): boolean;
    /** Plans and ends the flood tide at a day's start. */
    tideDay(): void;
    /** How deep the 1000 px stretch at x lies: 0, 0.5 or 1. */
    tideDeep(x: number): number;
    /** The flood closes that lot now. */
    tideClosed(slotIndex: number): boolean;
  }
}

const FIRST_FLOOD_DAY = 3;
const FLOOD_EVERY = 30;
const START = { hour: 8, spread: 5 };
const END = { hour: 12, spread: 9 };
const RISE_HOURS = 1.5;
const FALL_HOURS = 3;
const RAIN_BEFORE = 0.5;
const RAIN_AFTER = 5;
const STRETCH = 1000;
const CLOSES_ABOVE = 0.5;

simMethods({
  get tideNow(): number {
    return this.gameHours;
  },

  get tideLv(): number {
    const { start, end } = this.tide;
    if (this.demo || this.prologue || start === undefined || end === undefined) return 0;
    const now = this.tideNow;
    if (now < start || now >= end) return 0;
    return clamp(Math.min((now - start) / RISE_HOURS, (end - now) / FALL_HOURS), 0, 1);
  },

  tideRain(): boolean {
    const start = this.tide.start;
    if (start === undefined || this.phase !== 'open') return false;
    const now = this.tideNow;
    return now >= start - RAIN_BEFORE && now < start + RAIN_AFTER;
  },

  tideDay(): void {
    if (this.demo || this.prologue) return;
    const tide = this.tide;
    // A new game's 0 counts as not set.
    if (!(tide.next > 0)) tide.next = Math.max(FIRST_FLOOD_DAY, this.day);
    if (tide.end !== undefined && this.tideNow >= tide.end) {
      this.tide = { next: tide.next + FLOOD_EVERY };
      return;
    }
    if (tide.start !== undefined || this.day < tide.next) return;
    const day = this.day;
    tide.start = day * 24 + START.hour + START.spread * this.rand();
    tide.end = (day + 1) * 24 + END.hour + END.spread * this.rand();
    tide.next = day;
  },

  tideDeep(x: number): number {
    const start = this.tide.start ?? 0;
    const v = Sim.hash(7919 * Math.floor(x / STRETCH) + 13 * start) % 5;
    return v === 0 ? 1 : v === 1 ? 0.5 : 0;
  },

  tideClosed(slotIndex: number): boolean {
    if (this.tideLv <= CLOSES_ABOVE) return false;
    return Sim.hash(31 * slotIndex + Math.floor(this.tide.start ?? 0)) % 5 !== 0;
  },
});
