// The kerb search: the free parking spot nearest to where a driver wants to
// stop, on a 40 px raster, clear of the bus stop, the corner, the blocks'
// driveways, work zones and the other parked vehicles.

import { blockWidth, busStopX } from '../../shared';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';

declare module '../Sim' {
  interface Sim {
    /** The parking x nearest to x for a vehicle of that length, or null when no spot is free. */
    parkSpot(x: number, length: number, limit?: number, forced?: boolean): number | null;
  }
}

const RASTER = 40;
/** Places looked at, alternately either side of the wanted x. */
export const STOP_TRIES = 30;
/** Keeps the spot this far before the limit (the entry x of the vehicle). */
const BEFORE_LIMIT = 260;
/** The lowest spot keeps this far past the left stop line. */
const PAST_STOP_LINE = 60;
const BUS_STOP_CLEAR = 520;
const CORNER_DX = 150;
const CORNER_CLEAR = 90;
/** Driveways sit this far into every block. */
const DRIVEWAY_AT = 420;
const DRIVEWAY_CLEAR = 50;
const PARKED_GAP = 40;
const ZONE_SHARE = 0.8;

/** Standing at c would block the bus stop or, unless forced, the corner. */
export function blocksJunction(sim: Sim, c: number, length: number, forced: boolean): boolean {
  const cfg = sim.config;
  if (Math.abs(c - busStopX(cfg)) < BUS_STOP_CLEAR + length / 2) return true;
  return !forced && Math.abs(c - (cfg.stopLineLeft + CORNER_DX)) < CORNER_CLEAR + length / 2;
}

/**
 * The n-th place a driver looks at for a stop near x: x itself, then 40 px
 * further either way in turn, on the raster and never before the corner's
 * lowest spot; null past the limit (the vehicle's entry x).
 */
export function stopCandidate(sim: Sim, x: number, n: number, length: number, limit: number): number | null {
  const lowest = sim.config.stopLineLeft + PAST_STOP_LINE + length / 2;
  const offset = Math.ceil(n / 2) * RASTER * (n % 2 === 1 ? 1 : -1);
  const c = Math.ceil(Math.max(lowest, x + offset) / RASTER) * RASTER;
  return c > limit - BEFORE_LIMIT ? null : c;
}

function banned(sim: Sim, c: number, length: number, forced: boolean): boolean {
  const cfg = sim.config;
  if (blocksJunction(sim, c, length, forced)) return true;
  const n = (((c - cfg.crossWidth - DRIVEWAY_AT) % blockWidth) + blockWidth) % blockWidth;
  return Math.min(n, blockWidth - n) < length / 2 + DRIVEWAY_CLEAR;
}

// Both asked for each of up to `STOP_TRIES` spots: plain loops make no closures.
function inWorkZone(sim: Sim, c: number, x: number, forced: boolean): boolean {
  for (const zone of sim.workZonesNow) {
    if (forced && Math.abs(zone.x - x) < ZONE_SHARE * zone.r) continue;
    if (Math.abs(zone.x - c) < ZONE_SHARE * zone.r) return true;
  }
  return false;
}

function taken(sim: Sim, c: number, length: number): boolean {
  const vehicles = sim.vehicles;
  for (let i = 0; i < vehicles.length; i++) {
    const v = vehicles[i];
    if (v.state === 'gone' || v.doubleParked || (v.state !== 'parked' && v.targetX === null)) continue;
    const at = v.targetX ?? v.x;
    if (Math.abs(at - c) < (v.length + length) / 2 + PARKED_GAP) return true;
  }
  return false;
}

simMethods({
  parkSpot(x: number, length: number, limit = Infinity, forced = false): number | null {
    for (let n = 0; n < STOP_TRIES; n++) {
      const c = stopCandidate(this, x, n, length, limit);
      if (c === null || banned(this, c, length, forced)) continue;
      if (inWorkZone(this, c, x, forced) || taken(this, c, length)) continue;
      return c;
    }
    return null;
  },
});
