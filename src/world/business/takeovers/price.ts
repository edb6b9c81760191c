// The house behind a lot, the shop kind's stall, and what a neighbour asks
// for the shop: the gear, 80 portions of stock and a month of the lot's rent
// for the place and its regulars.

import { roundHalfUp } from '../../../shared';
import { shopCatalog, stallCatalog, type StallDef, tierDef } from '../../../content';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { House } from '../../houses/houses';
import { CORNER_KEY } from '../../houses/houses';
import { lotRent } from '../leases';
import { stallKind } from '../stallNames';
import { takeoverTexts as T } from './texts';

export interface TakeoverPrice {
  gear: number;
  stock: number;
  stockQty: number;
  goodwill: number;
}

declare module '../../Sim' {
  interface Sim {
    /** The house (not the corner house) within 700 px of the lot whose centre is nearest, or null. */
    houseAtSlot(slotIndex: number): House | null;
    /** The shop kind's sign in lower case, or "hàng xóm". */
    shopSign(shopId: string): string;
    /** The stall kind a shop of that kind becomes, or null. */
    takeoverDef(shopId: string): StallDef | null;
    /** Mean cost of a portion over a stall kind's dishes. */
    avgCostOf(stallId: string): number;
    takeoverPrice(slotIndex: number, def: StallDef): TakeoverPrice;
  }
}

const NEAR = 700;
const COST_SHARE = 0.45;
const DEAR_GEAR = 250;
const GOODWILL_TIER = 3;

simMethods({
  houseAtSlot(slotIndex: number): House | null {
    const x = this.slotX(slotIndex);
    let best: House | null = null;
    for (const house of this.houses(x - 2 * NEAR, x + 2 * NEAR)) {
      if (house.key === CORNER_KEY || Math.abs(house.center - x) > NEAR) continue;
      if (!best || Math.abs(house.center - x) < Math.abs(best.center - x)) best = house;
    }
    return best;
  },

  shopSign(shopId: string): string {
    return shopCatalog.has(shopId) ? shopCatalog.get(shopId).sign.toLowerCase() : T.neighbour;
  },

  takeoverDef(shopId: string): StallDef | null {
    return stallCatalog.list().find((def) => def.takeoverOf === shopId) ?? null;
  },

  avgCostOf(stallId: string): number {
    const dishes = stallKind(stallId)?.dishes ?? [];
    if (dishes.length === 0) return 0;
    return dishes.reduce((sum, d) => sum + (d.cost ?? d.price * COST_SHARE), 0) / dishes.length;
  },

  takeoverPrice(slotIndex: number, def: StallDef): TakeoverPrice {
    const tuning = Sim.TAKEOVER;
    const r = 1 + def.baseCost / DEAR_GEAR;
    const gear = roundHalfUp((tierDef(2).cost + tierDef(3).cost) * r + def.baseCost);
    const stock = roundHalfUp(this.avgCostOf(def.id) * tuning.stockQty);
    const goodwill = lotRent(GOODWILL_TIER, def.baseCost, slotIndex) * tuning.goodwillMonths;
    return { gear, stock, stockQty: tuning.stockQty, goodwill };
  },
});
