// Work zones: stretches of sidewalk where a crew works (a tow, a sell-off,
// an inspection, a stall being set up). Every 0.4 s standing people step out
// of them, and crowds gather round them rather than in them.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import { newReaction, type WorkZone } from '../crowds';
import { clamp } from '../../core/clamp';

declare module '../../Sim' {
  interface Sim {
    /** The zones where crews work now. */
    computeWorkZones(): WorkZone[];
    /** The first zone whose half width (and the margin) reaches x, or null. */
    inWorkZone(x: number, margin?: number): WorkZone | null;
    /** Every 0.4 s: the zones, and people moved out of them. */
    updateWorkZones(dt: number): void;
  }
}

const ZONE_EVERY = 0.4;
const HALF_WIDTH = { tow: 430, liq: 380, inspect: 320, setup: 360 };
const FADED_IN = 0.5;
const BAND = { aboveFacade: 2, belowCurb: 40 };
/** Where a person stands aside: beyond the zone's edge, spread by id. */
const ASIDE = { base: 30, perId: 24, ids: 5 };
const YIELD_SECS = 60;
const YIELD_Y = { belowFacade: 50, aboveCurb: 30 };
const INTERRUPTIBLE: ReadonlySet<string> = new Set(['meet', 'shelter', 'kid', 'lost']);

function asideX(zone: WorkZone, p: Person): number {
  const side = p.x >= zone.x ? 1 : -1;
  return zone.x + side * (zone.r + ASIDE.base + ASIDE.perId * (p.id % ASIDE.ids));
}

function inZone(zone: WorkZone, x: number): boolean {
  return Math.abs(x - zone.x) <= zone.r;
}

function mayBeMoved(sim: Sim, p: Person, zone: WorkZone): boolean {
  const cfg = sim.config;
  if (p.state === 'gone' || p.mounted || p.cast || !(p.fade > FADED_IN)) return false;
  if (p.y < cfg.facadeY - BAND.aboveFacade || p.y > cfg.curbY + BAND.belowCurb || !inZone(zone, p.x)) return false;
  return !zone.cast.includes(p.id) && !sim.stageCast.includes(p.id);
}

function clearZone(sim: Sim, zone: WorkZone): void {
  const cfg = sim.config;
  for (const p of sim.people) {
    if (!mayBeMoved(sim, p, zone)) continue;
    const r = p.react;
    if (r?.kind === 'gather') {
      if (r.ax !== undefined && inZone(zone, r.ax)) r.ax = asideX(zone, p);
      continue;
    }
    const idleChat = !r && p.state === 'chatting' && sim.bystander(p);
    if (p.kind === 'animal' || !(idleChat || (r && INTERRUPTIBLE.has(r.kind)))) continue;
    p.say = null;
    p.sayTimer = 0;
    const ay = clamp(p.y, cfg.facadeY + YIELD_Y.belowFacade, cfg.curbY - YIELD_Y.aboveCurb);
    p.react = newReaction('yield', YIELD_SECS, YIELD_SECS, { x: zone.x, y: cfg.standY, ax: asideX(zone, p), ay, zone: zone.key });
  }
}

simMethods({
  computeWorkZones(): WorkZone[] {
    const zones: WorkZone[] = [];
    const tow = this.tow;
    if (tow) zones.push({ key: 'tow', x: tow.cx, r: HALF_WIDTH.tow, cast: [...tow.crew, tow.owner], truck: tow.truck });
    const liq = this.liquidation;
    if (liq) zones.push({ key: 'liq', x: liq.cx, r: HALF_WIDTH.liq, cast: liq.buyer === null ? [] : [liq.buyer], truck: liq.truck });
    const visit = this.inspectVisit;
    const inspected = visit ? this.slots[visit.slot] : undefined;
    if (visit && inspected) {
      zones.push({ key: 'inspect', x: this.counterX(inspected), r: HALF_WIDTH.inspect, cast: [...visit.pid], truck: null });
    }
    for (const slot of this.ownedSlots) {
      const setup = slot.setup;
      if (!setup) continue;
      zones.push({ key: `setup.${slot.index}`, x: this.counterX(slot), r: HALF_WIDTH.setup, cast: [...setup.porters], truck: setup.truck });
    }
    return zones;
  },

  inWorkZone(x: number, margin = 0): WorkZone | null {
    return this.workZonesNow.find((z) => Math.abs(x - z.x) <= z.r + margin) ?? null;
  },

  updateWorkZones(dt: number): void {
    this.workT -= dt;
    if (this.workT > 0) return;
    this.workT = ZONE_EVERY;
    this.workZonesNow = this.computeWorkZones();
    for (const zone of this.workZonesNow) clearZone(this, zone);
  },
});
