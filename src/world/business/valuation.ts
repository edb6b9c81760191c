// What a lot is worth as it stands: half the price of its gear, upgrades and
// extras, and most of its stock at cost.

import { nextTierPrice } from '../../content';
import { roundHalfUp } from '../../shared';
import { Sim } from '../Sim';
import { simMethods } from '../extendSim';
import { stallOf } from './stallNames';

export interface SlotValue {
  gear: number;
  upgrades: number;
  extras: number;
  stock: number;
  total: number;
  /** What a second-hand buyer offers. */
  offer: number;
}

declare module '../Sim' {
  interface Sim {
    /** The lot's value (k, each rounded), or null without a stall. */
    slotValue(slotIndex: number): SlotValue | null;
  }
}

const USED_SHARE = 0.5;
const STOCK_SHARE = 0.7;
const OFFER_SHARE = 0.85;

simMethods({
  slotValue(slotIndex: number): SlotValue | null {
    const slot = this.slots[slotIndex];
    const def = stallOf(slot);
    if (!slot || !def) return null;
    const gear = USED_SHARE * def.baseCost;
    let paid = 0;
    for (let k = 1; k < slot.tier; k++) paid += nextTierPrice(def.id, k) ?? 0;
    const upgrades = USED_SHARE * paid;
    const shop = Sim.SHOP;
    const extras =
      USED_SHARE * ((slot.extraTables ?? 0) * shop.table + (slot.standee ? shop.standee : 0) + (slot.lightbox ? shop.lightbox : 0));
    const stock = STOCK_SHARE * slot.stock * this.avgCost(slot);
    const total = roundHalfUp(gear + upgrades + extras + stock);
    const r = roundHalfUp;
    return { gear: r(gear), upgrades: r(upgrades), extras: r(extras), stock: r(stock), total, offer: r(OFFER_SHARE * total) };
  },
});
