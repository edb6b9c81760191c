// Two-wheelers weave: stuck behind a slow leader they slip into a free gap
// beside it, and drift back to their own line once the road ahead clears.

import type { Sim } from '../Sim';
import type { Vehicle } from '../records';
import { halfWidth } from './shapes';
import type { Lead } from './leader';

const OFFSETS = [-58, -30, 0, 30, 58];
const MIN_CHANGE = 12;
const CLEAR_AHEAD = 300;

/** The lane offset a two-wheeler was born to ride at, from its id. */
export function ownOffset(id: number): number {
  return (((Math.imul(id, 40503) >>> 0) % 100) / 100 - 0.5) * 50;
}

function offsetFree(sim: Sim, v: Vehicle, lane: number, offset: number): boolean {
  const y = lane + offset;
  const vehicles = sim.vehicles;
  for (let i = 0; i < vehicles.length; i++) {
    const o = vehicles[i];
    if (o === v || o.state !== 'moving' || o.dir !== v.dir) continue;
    if (Math.abs(o.y - y) >= halfWidth(o) + 16) continue;
    const ahead = (o.x - v.x) * v.dir > 0;
    if (Math.abs(o.x - v.x) < (v.length + o.length) / 2 + 30 + (ahead ? 60 : 0)) return false;
  }
  return true;
}

/** The free offset nearest to `lat` that is a real change from it (the first of `OFFSETS` on a tie), if any. */
function nearestFreeOffset(sim: Sim, v: Vehicle, lane: number, lat: number): number | undefined {
  let best: number | undefined;
  let bestOff = Infinity;
  for (const o of OFFSETS) {
    const off = Math.abs(o - lat);
    if (off > MIN_CHANGE && off < bestOff && offsetFree(sim, v, lane, o)) {
      best = o;
      bestOff = off;
    }
  }
  return best;
}

export function weave(sim: Sim, v: Vehicle, lane: number, lead: Lead, kindSpeed: number, dt: number): void {
  const hurry = v.hurry ?? 0;
  const lat = v.lat ?? 0;
  const cruise = kindSpeed * (0.85 + 0.3 * hurry);
  const leader = lead.vehicle;
  const blocked = leader !== null && lead.gap < 90 + 140 * hurry;
  const slow = leader !== null && leader.speed < cruise * (hurry > 0.5 ? 0.85 : 0.3);
  if (blocked && slow && !sim.orderly(v.x)) {
    const free = nearestFreeOffset(sim, v, lane, lat);
    if (free !== undefined) v.lat = free;
    return;
  }
  if (leader !== null && lead.gap <= CLEAR_AHEAD) return;
  const own = ownOffset(v.id);
  // On its own line already (as most are): drifting would leave it there.
  if (v.lat !== own && offsetFree(sim, v, lane, own)) v.lat = lat + (own - lat) * Math.min(1, 0.4 * dt);
}
