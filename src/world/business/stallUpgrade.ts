// Upgrading a stall to its next growth tier, with the trade-in of the old
// gear at what its depreciated book value still allows.

import { roundHalfUp } from '../../shared';
import { nextTierPrice, stallCatalog, tierDef } from '../../content';
import { Sim } from '../Sim';
import { simMethods } from '../extendSim';
import type { Slot } from '../records';
import { startSetup } from './stallBuild';
import { lotTexts } from './texts';

declare module '../Sim' {
  interface Sim {
    /** Orders the next tier for a lot; null on success, else the refusal. */
    upgradeStall(slotIndex: number, price?: number): string | null;
    /** What the lot's current gear is worth as a trade-in (k). */
    stallTradeIn(slot: Slot): number;
    /** Remaining book value share of a fixed asset, never below 0.3. */
    bookRatio(assetKey: string): number;
  }
}

/** A trade-in keeps at least this share of its nominal value however long the gear was used. */
const MIN_BOOK_RATIO = 0.3;

simMethods({
  upgradeStall(slotIndex: number, price?: number): string | null {
    const slot = this.slots[slotIndex];
    if (!slot?.stallId) return lotTexts.noStall;
    const listed = nextTierPrice(slot.stallId, slot.tier);
    if (listed === null) return lotTexts.topTier;
    const busy = this.busyBuilding();
    if (busy) return busy;
    const cost = price === undefined ? listed : roundHalfUp(price);
    const back = this.stallTradeIn(slot);
    if (this.coins + back < cost) return lotTexts.need(cost - back);

    const to = slot.tier + 1;
    const def = stallCatalog.get(slot.stallId);
    startSetup(this, slotIndex, {
      up: { to },
      bill: {
        price: cost,
        back,
        text: lotTexts.upgradeBill(def.short ?? '', tierDef(to).name),
        old: tierDef(slot.tier).name,
      },
    });
    this.emit('stall', 'upgrading', slotIndex, { kind: slot.stallId, tier: to, name: tierDef(to).name, x: slot.x });
    return null;
  },

  stallTradeIn(slot: Slot): number {
    if (!slot.stallId || nextTierPrice(slot.stallId, slot.tier) === null) return 0;
    const old = slot.tier <= 1 ? stallCatalog.get(slot.stallId).baseCost : (nextTierPrice(slot.stallId, slot.tier - 1) ?? 0);
    return roundHalfUp(old * Sim.TRADE_IN * this.bookRatio(`stall.${slot.index}`));
  },

  bookRatio(assetKey: string): number {
    const asset = this.books.assets[assetKey];
    if (!asset || !(asset.cost > 0)) return 1;
    return Math.max(MIN_BOOK_RATIO, (asset.cost - asset.dep) / asset.cost);
  },
});
