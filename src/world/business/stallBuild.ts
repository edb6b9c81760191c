// Building a stall of a chosen kind on a free lot, and the locks that keep
// the player growing one stall at a time. No money moves here: the bill is
// paid when the lot is handed over.

import { roundHalfUp, secsText } from '../../shared';
import { stallCatalog, tierDef } from '../../content';
import type { StallDef } from '../../content';
import { Sim } from '../Sim';
import { simMethods } from '../extendSim';
import { shortOrName, stallOf } from './stallNames';
import { lotTexts } from './texts';
import { laterSlotFields } from './slotFields';

/** What a stall's setup costs, paid when the lot is handed over. */
export interface SetupBill {
  price: number;
  back: number;
  text: string;
  old?: string;
  stockQty?: number;
  stockCost?: number;
  paid?: boolean;
}

/** A build or upgrade in progress on a lot: its phase, the truck and porters, the covered stall's place. */
export interface SetupJob {
  phase: string;
  t: number;
  truck: number | null;
  porters: number[];
  cover: number;
  cx: number;
  cy: number;
  up?: { to: number };
  age?: number;
  forced?: boolean;
  crewDone?: boolean;
  bill?: SetupBill;
}

declare module '../records' {
  interface Slot {
    setup?: SetupJob | null;
  }
}

laterSlotFields.register(['setup']);

export interface BuildOption {
  def: StallDef;
  price: number;
  locked: boolean;
  lock: string | null;
  affordable: boolean;
}

declare module '../Sim' {
  interface Sim {
    /** Lot cost plus the stall kind's base cost. */
    priceFor(slotIndex: number, stallId: string): number;
    /** Why a kind cannot be built yet, or null. */
    buildLock(stallId: string): string | null;
    /** Every kind of the build menu, in menu order. */
    buildOptions(slotIndex: number): BuildOption[];
    /** Orders a stall on a free lot; null on success, else the refusal. */
    buildStall(slotIndex: number, stallId: string, price?: number): string | null;
    /** Why no build or upgrade may start now, or null. */
    busyBuilding(): string | null;
  }
}

/** Opening stock asked for at a build, in portions (a smaller stock capacity asks for all of it). */
const OPENING_PORTIONS = 10;
/** A new lot lets customers come soon after the build starts. */
const FIRST_CUSTOMER_SECS = 1.5;

/** The kinds of the build menu: those that replace no neighbour shop, by menu order. */
function menuKinds(): StallDef[] {
  return stallCatalog
    .list()
    .filter((def) => def.takeoverOf === undefined)
    .sort((a, b) => a.order - b.order);
}

/** The crew's work on the lot starts with the delivery; the bill waits for the hand-over. */
export function startSetup(sim: Sim, slotIndex: number, job: Pick<SetupJob, 'up' | 'bill'>): void {
  sim.slots[slotIndex].setup = { phase: 'delivering', t: 0, truck: null, porters: [], cover: 1, cx: 0, cy: 0, ...job };
  sim.slotTimers.set(slotIndex, FIRST_CUSTOMER_SECS);
}

simMethods({
  priceFor(slotIndex: number, stallId: string): number {
    return (this.slots[slotIndex]?.cost ?? 0) + stallCatalog.get(stallId).baseCost;
  },

  buildLock(stallId: string): string | null {
    const behind = this.ownedSlots.find((slot) => slot.tier < Sim.DONE_TIER);
    if (behind) return lotTexts.raiseFirst(shortOrName(stallOf(behind)));
    for (const def of menuKinds()) {
      if (def.id === stallId) break;
      if (!this.stallsOpened.has(def.id)) return lotTexts.openFirst(def.name);
    }
    return null;
  },

  buildOptions(slotIndex: number): BuildOption[] {
    const open = this.streetOpen;
    return menuKinds().map((def) => {
      const price = this.priceFor(slotIndex, def.id);
      const lock = this.buildLock(def.id);
      const locked = !this.unlocked(def) || !open || lock !== null;
      return { def, price, locked, lock, affordable: !locked && this.coins >= price };
    });
  },

  buildStall(slotIndex: number, stallId: string, price?: number): string | null {
    const slot = this.slots[slotIndex];
    if (!slot) return lotTexts.noLot;
    if (!this.streetOpen) return lotTexts.streetClosed;
    if (slot.stallId) return lotTexts.lotTaken;
    const offer = this.takeover.offer;
    if (offer && offer.slot === slotIndex && offer.handover != null) return lotTexts.takeoverPending;
    if (!stallCatalog.has(stallId)) return lotTexts.unknownKind;
    const def = stallCatalog.get(stallId);
    if (!this.unlocked(def)) return lotTexts.locked;
    const refusal = this.buildLock(stallId) ?? this.busyBuilding();
    if (refusal) return refusal;

    const cost = roundHalfUp(price ?? this.priceFor(slotIndex, stallId));
    const capacity = tierDef(1).stockCap;
    const stockCost = roundHalfUp(capacity * this.kindAvgCost(stallId, 1));
    const opening = roundHalfUp((stockCost / Math.max(1, capacity)) * Math.min(OPENING_PORTIONS, capacity));
    if (this.coins < cost + opening) return lotTexts.needWithStock(cost + opening);

    slot.stallId = stallId;
    this.stallsOpened.add(stallId);
    slot.tier = 1;
    slot.paused = false;
    slot.stock = 0;
    slot.tablesOut = 0;
    startSetup(this, slotIndex, {
      bill: { price: cost, back: 0, text: lotTexts.buildBill(def.name), stockQty: capacity, stockCost },
    });
    this.emit('stall', 'built', slotIndex, { kind: stallId, price: cost, x: slot.x });
    this.ensureFreeSlots();
    return null;
  },

  busyBuilding(): string | null {
    const liquidation = this.liquidation;
    if (liquidation) {
      const name = typeof liquidation.name === 'string' ? liquidation.name : shortOrName(stallOf(this.slots[liquidation.slot]));
      return lotTexts.liquidating(name);
    }
    const slot = this.ownedSlots.find((s) => s.setup);
    if (!slot?.setup) return null;
    const name = shortOrName(stallOf(slot));
    const left = secsText(this.setupLeft(slot));
    return slot.setup.phase === 'build' ? lotTexts.building(name, left) : lotTexts.handingOver(name, left);
  },
});
