// What a lot has out on the sidewalk now: its growth tier, its tables, its
// sign board and light box, and whether it is open for trade.

import { tierDef } from '../../content';
import type { GrowthTier } from '../../content';
import { stallCatalog } from '../../content';
import { simMethods } from '../extendSim';
import type { Slot } from '../records';

declare module '../Sim' {
  interface Sim {
    tierOf(slot: Slot): GrowthTier;
    isRetail(slot: Slot): boolean;
    tableCount(slot: Slot): number;
    standeeOut(slot: Slot): boolean;
    lightboxOn(slot: Slot): boolean;
    stallOpen(slot: Slot): boolean;
  }
}

const tablesByArt: Record<string, number> = { cart: 1, umbrella: 2, shop: 3, building: 4 };
const LIGHTS_ON = 17;

simMethods({
  tierOf(slot: Slot): GrowthTier {
    return tierDef(slot.tier);
  },

  isRetail(slot: Slot): boolean {
    return slot.stallId !== null && stallCatalog.has(slot.stallId) && stallCatalog.get(slot.stallId).kind === 'retail';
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
});
