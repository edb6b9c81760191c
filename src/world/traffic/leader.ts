// Car following: the nearest vehicle ahead in the same lane, and how much
// road is left before it.

import type { Sim } from '../Sim';
import type { Vehicle } from '../records';
import { halfWidth, isTwoWheeler } from './shapes';

export interface Lead {
  vehicle: Vehicle | null;
  /** Free road to the leader's tail, in px (Infinity without a leader). */
  gap: number;
}

const SAME_LANE_DY = 70;
const SLOW_LANE_DY = 40;
const SLOW = 60;

/** The vehicle this one follows; a siren vehicle passes those that yield or crawl. */
export function findLeader(sim: Sim, v: Vehicle): Lead {
  const s = v.x * v.dir;
  const margin = isTwoWheeler(v) ? 14 : 30;
  const half = halfWidth(v);
  const lead: Lead = { vehicle: null, gap: Infinity };
  const vehicles = sim.vehicles;
  for (let i = 0; i < vehicles.length; i++) {
    const o = vehicles[i];
    if (o === v || o.state !== 'moving' || o.dir !== v.dir) continue;
    const os = o.x * o.dir;
    if (os < s || (os === s && o.id > v.id)) continue;
    if (v.siren && (o.yielding || o.speed < SLOW)) continue;
    const dy = Math.abs(o.y - v.y);
    if (dy > SAME_LANE_DY || (dy > SLOW_LANE_DY && o.speed < SLOW)) continue;
    if (dy >= half + halfWidth(o) - 4) continue;
    const gap = os - s - (v.length + o.length) / 2 - margin;
    if (gap < lead.gap) {
      lead.gap = gap;
      lead.vehicle = o;
    }
  }
  return lead;
}
