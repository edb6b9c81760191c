// What a lot has out on the sidewalk now: its growth tier, its tables, its
// sign board and light box, and whether it is open for trade.

import { tierDef } from '../../content';
import type { GrowthTier } from '../../content';
import { Sim } from '../Sim';
import { simMethods } from '../extendSim';
import type { Slot } from '../records';
import { stallOf } from './stallNames';

export interface TableSpot {
  slot: number;
  k: number;
  x: number;
  y: number;
  /** The diner seated at this table, or null. */
  seatedId: number | null;
}

declare module '../Sim' {
  interface Sim {
    tierOf(slot: Slot): GrowthTier;
    isRetail(slot: Slot): boolean;
    tableCount(slot: Slot): number;
    standeeOut(slot: Slot): boolean;
    lightboxOn(slot: Slot): boolean;
    stallOpen(slot: Slot): boolean;
    /** Where the lot's n-th table stands. */
    tableAt(slot: Slot, n: number): { x: number; y: number };
    /** Where the tables set out at the lot stand. */
    tablePlaces(slot: Slot): Array<{ x: number; y: number }>;
    /** The tables set out at the lot, with whoever dines at each. */
    tableSpots(slot: Slot): TableSpot[];
  }
}

const tablesByArt: Record<string, number> = { cart: 1, umbrella: 2, shop: 3, building: 4 };
const LIGHTS_ON = 17;

simMethods({
  tierOf(slot: Slot): GrowthTier {
    return tierDef(slot.tier);
  },

  isRetail(slot: Slot): boolean {
    return stallOf(slot)?.kind === 'retail';
  },

  tableCount(slot: Slot): number {
    if (!slot.stallId || this.isRetail(slot) || slot.packed) return 0;
    if (slot.seizedUntil !== undefined && this.day < slot.seizedUntil) return 0;
    return (tablesByArt[this.tierOf(slot).art] ?? 1) + (slot.extraTables ?? 0);
  },

  standeeOut(slot: Slot): boolean {
    const seized = slot.standeeSeizedUntil !== undefined && this.day < slot.standeeSeizedUntil;
    return Boolean(slot.standee) && !slot.packed && !seized;
  },

  lightboxOn(slot: Slot): boolean {
    return Boolean(slot.lightbox) && this.hour >= LIGHTS_ON && this.stallOpen(slot);
  },

  stallOpen(slot: Slot): boolean {
    if (!slot.stallId || slot.setup || slot.paused) return false;
    if (this.phase === 'open') return true;
    if (this.phase === 'closing') {
      return this.workers.some((w) => w.slot === slot.index && (w.shift === 'working' || w.shift === 'cleaning'));
    }
    return false;
  },

  tableAt(slot: Slot, n: number): { x: number; y: number } {
    const layout = Sim.TABLE_LAYOUT;
    const [dx, dy] = layout[Math.min(n, layout.length - 1)];
    return { x: this.counterX(slot) + dx, y: this.config.standY + dy };
  },

  tablePlaces(slot: Slot): Array<{ x: number; y: number }> {
    const places: Array<{ x: number; y: number }> = [];
    const out = Math.min(slot.tablesOut, Sim.TABLE_LAYOUT.length);
    for (let k = 0; k < out; k++) places.push(this.tableAt(slot, k));
    return places;
  },

  tableSpots(slot: Slot): TableSpot[] {
    return this.tablePlaces(slot).map(({ x, y }, k) => {
      const diner = this.people.find((p) => p.state === 'dining' && p.slotIndex === slot.index && p.stopX === k);
      return { slot: slot.index, k, x, y, seatedId: diner ? diner.id : null };
    });
  },
});
