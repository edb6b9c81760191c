// The stall lots along the sidewalk: two per ordinary block, the first ones
// laid out when a world is made, and the hero's place at the ticket stand.

import { blockWidth, slotPrice, specialBlocks } from '../../shared';
import { goodsCatalog } from '../../content';
import { simFields, simMethods } from '../extendSim';
import { STREET_BLOCKS } from '../houses/houses';
import type { Slot } from '../records';
import { widenFields } from '../core/layout';
import { laterSlotFields } from './slotFields';

declare module '../records' {
  interface Slot {
    /** Selling stopped on the lot. */
    paused?: boolean;
  }
}

laterSlotFields.register(['paused']);

declare module '../Sim' {
  interface Sim {
    slotX(index: number): number;
    maxSlots(): number;
    addSlot(): Slot;
    /** Keeps two free lots on offer while the street has room for more. */
    ensureFreeSlots(): void;
    homeSpot(): { x: number; y: number };
    /** x of a lot's counter: the lot's x for a stall in a house front, else 130 px in. */
    counterX(slot: Slot): number;
    stallCount(): number;
    /** The lots with a stall, in street order; one shared list until they change. */
    readonly ownedSlots: readonly Slot[];
    /** The last list of lots with a stall that `ownedSlots` handed out. */
    ownedKept: readonly Slot[];
    readonly worldWidth: number;
    /** The right end of the walkable street. */
    readonly reachX: number;
  }
}

simFields(() => ({ ownedKept: [] }));

/** The kept list still names exactly the lots that own a stall, in their order. */
function ownedStill(slots: readonly Slot[], kept: readonly Slot[]): boolean {
  let n = 0;
  for (let i = 0; i < slots.length; i++) {
    const slot = slots[i];
    if (slot.stallId === null) continue;
    if (kept[n] !== slot) return false;
    n++;
  }
  return n === kept.length;
}

const LAYOUT_BLOCKS = 200;
const LOTS_PER_BLOCK = 2;
const FREE_LOTS_WANTED = 2;

simMethods({
  slotX(index: number): number {
    const cfg = this.config;
    let n = 0;
    for (let block = 0; block < LAYOUT_BLOCKS; block++) {
      if (specialBlocks.has(block)) continue;
      for (let k = 0; k < LOTS_PER_BLOCK; k++, n++) {
        if (n === index) return cfg.firstSlotX + block * blockWidth + k * cfg.slotSpacing;
      }
    }
    return cfg.firstSlotX + index * cfg.slotSpacing;
  },

  maxSlots(): number {
    let n = 0;
    for (let block = 0; block < STREET_BLOCKS; block++) if (!specialBlocks.has(block)) n += LOTS_PER_BLOCK;
    return n;
  },

  addSlot(): Slot {
    const index = this.slots.length;
    const slot: Slot = {
      index,
      x: this.slotX(index),
      stallId: null,
      tier: 1,
      cost: slotPrice(index),
      station: { dishId: null, forCustomer: null, work: null },
      staff: 0,
      stock: 0,
      tablesOut: 0,
      revenue: 0,
      ...laterSlotFields.unset,
    };
    widenFields(slot);
    this.slots.push(slot);
    return slot;
  },

  ensureFreeSlots(): void {
    const max = this.maxSlots();
    while (this.slots.length < max && this.slots.filter((s) => !s.stallId).length < FREE_LOTS_WANTED) this.addSlot();
  },

  homeSpot(): { x: number; y: number } {
    const cfg = this.config;
    const first = goodsCatalog.list()[0];
    const art = first ? this.levelOf(first).art : 'cabinet';
    if (art === 'agency' || art === 'tower') return { x: cfg.cornerDoor + 95 - 205, y: cfg.stallY - 14 };
    return { x: cfg.standX - 120, y: cfg.stallY + 16 };
  },

  counterX(slot: Slot): number {
    const art = slot.stallId ? this.tierOf(slot).art : 'cart';
    return art === 'shop' || art === 'building' ? slot.x : slot.x + 130;
  },

  stallCount(): number {
    return this.ownedSlots.length;
  },

  // Asked a dozen times a step; the check walks the lots without making a list.
  get ownedSlots(): readonly Slot[] {
    if (!ownedStill(this.slots, this.ownedKept)) this.ownedKept = this.slots.filter((s) => s.stallId !== null);
    return this.ownedKept;
  },

  get worldWidth(): number {
    const last = this.slots[this.slots.length - 1];
    return (last ? last.x : this.config.firstSlotX) + this.config.slotSpacing;
  },

  get reachX(): number {
    return Math.max(this.worldWidth, this.config.crossWidth + STREET_BLOCKS * blockWidth + 300);
  },
});
