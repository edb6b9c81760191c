// The counters people must walk around: the ticket agency's walk-in front
// and every lot's counter. A walk that would cross a counter's front line
// inside it detours round its nearer end.

import { goodsCatalog } from '../../../content';
import { simFields, simMethods } from '../../extendSim';

export interface CounterZone {
  left: number;
  right: number;
  frontY: number;
  /** A shop front people may walk into. */
  walkIn: boolean;
}

export interface ZoneCache {
  at: number;
  zones: CounterZone[];
}

declare module '../../Sim' {
  interface Sim {
    /** The counter zones of the current step (transient). */
    zoneCache: ZoneCache | null;
    /** The counter zones, rebuilt once per step. */
    counterZones(): CounterZone[];
    buildCounterZones(): CounterZone[];
    /** The next point of a walk from (x0, y0) to (x1, y1) that keeps clear of the counters. */
    waypoint(x0: number, y0: number, x1: number, y1: number, skipWalkIn?: boolean): { x: number; y: number };
  }
}

const halfWidthByArt: Record<string, number> = { cart: 118, umbrella: 118, shop: 155, building: 215 };
const AGENCY_HALF = 195;
const AGENCY_DX = 95;
const DETOUR = 34;
const BEHIND = 18;
const IN_FRONT = 20;
const ON_THE_WAY = 3;

simFields(() => ({ zoneCache: null }));

simMethods({
  counterZones(): CounterZone[] {
    const cache = this.zoneCache;
    if (cache && cache.at === this.elapsed) return cache.zones;
    const zones = this.buildCounterZones();
    this.zoneCache = { at: this.elapsed, zones };
    return zones;
  },

  buildCounterZones(): CounterZone[] {
    const cfg = this.config;
    const frontY = cfg.stallY - 4;
    const zones: CounterZone[] = [];
    const stand = goodsCatalog.list()[0];
    const art = stand ? this.levelOf(stand).art : 'cabinet';
    if (art === 'agency' || art === 'tower') {
      const centre = cfg.cornerDoor + AGENCY_DX;
      zones.push({ left: centre - AGENCY_HALF, right: centre + AGENCY_HALF, frontY, walkIn: true });
    }
    for (const slot of this.ownedSlots) {
      const tierArt = this.tierOf(slot).art;
      const half = halfWidthByArt[tierArt] ?? halfWidthByArt.cart;
      const cx = this.counterX(slot);
      zones.push({ left: cx - half, right: cx + half, frontY, walkIn: tierArt === 'shop' || tierArt === 'building' });
    }
    return zones;
  },

  waypoint(x0: number, y0: number, x1: number, y1: number, skipWalkIn = false): { x: number; y: number } {
    for (const zone of this.counterZones()) {
      if (skipWalkIn && zone.walkIn) continue;
      const before = y0 < zone.frontY;
      if (before === y1 < zone.frontY) continue;
      const cross = x0 + ((x1 - x0) * (zone.frontY - y0)) / (y1 - y0);
      if (!(zone.left < cross && cross < zone.right)) continue;
      const left = zone.left - DETOUR;
      const right = zone.right + DETOUR;
      const c = Math.abs(cross - left) <= Math.abs(cross - right) ? left : right;
      if (Math.abs(x0 - c) > ON_THE_WAY) return { x: c, y: y0 };
      return { x: c, y: y1 < zone.frontY ? zone.frontY - BEHIND : zone.frontY + IN_FRONT };
    }
    return { x: x1, y: y1 };
  },
});
