// What the business is worth: the ticket stand, the net worth, and what each
// way of selling off a lot would bring.

import { roundHalfUp } from '../../../shared';
import { goodsCatalog } from '../../../content';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Slot } from '../../records';
import { accountBalance } from '../books';
import type { SlotValue } from '../valuation';
import { CRATE_PORTIONS } from './cratesOf';
import type { LiquidationItem } from './liquidation';

export interface LiquidationOptions {
  quick: number;
  retail: number;
  transfer: number;
  stock: number;
}

declare module '../../Sim' {
  interface Sim {
    /** The ticket stand's levels at half their cost, and its tickets at cost (k). */
    goodsValue(goodsId: string): number;
    /** Cash less every debt and tax owed, plus what the lots and the stand are worth. */
    netWorth(): number;
    /** What a neighbour pays for one piece. */
    retailPrice(slot: Slot, item: LiquidationItem): number;
    liquidationOptions(slotIndex: number): LiquidationOptions | null;
  }
}

const USED_SHARE = 0.5;
/** A neighbour pays this share of a piece's new price. */
const RETAIL_SHARE = 0.65;
const STOCK_RETAIL_SHARE = 0.9;
const STOCK_SALE_SHARE = 0.7;
const BUYER_SHARE = 0.85;
const TRANSFER_GEAR = 1.4;
const TRANSFER_LOT = 0.5;

/** What the second-hand buyer pays for the gear and upgrades once the neighbours have had the pieces. */
export function buyerOffer(value: SlotValue): number {
  return roundHalfUp(BUYER_SHARE * (value.gear + value.upgrades));
}

simMethods({
  goodsValue(goodsId: string): number {
    if (!goodsCatalog.has(goodsId)) return 0;
    const goods = goodsCatalog.get(goodsId);
    const level = this.goodsLevel(goodsId);
    let levels = 0;
    for (let k = 1; k <= level && k < goods.levels.length; k++) levels += USED_SHARE * goods.levels[k].cost;
    return roundHalfUp(levels + this.totalStock(goodsId) * this.vesoCost(goods));
  },

  netWorth(): number {
    const b = this.books;
    let worth =
      this.coins -
      this.agentDebt -
      this.wageOwed -
      this.supplyDebt -
      accountBalance(b, '3331') -
      accountBalance(b, '3334') -
      accountBalance(b, '3335') -
      // Rent owed, fines and the rest of a takeover are debts like the others.
      accountBalance(b, '3388') -
      this.vatPending();
    for (const slot of this.ownedSlots) worth += this.slotValue(slot.index)?.total ?? 0;
    for (const goods of goodsCatalog.list()) worth += this.goodsValue(goods.id);
    return roundHalfUp(worth);
  },

  retailPrice(slot: Slot, item: LiquidationItem): number {
    const shop = Sim.SHOP;
    if (item === 'table') return roundHalfUp(shop.table * RETAIL_SHARE);
    if (item === 'sign') return roundHalfUp(shop.standee * RETAIL_SHARE);
    if (item === 'lightbox') return roundHalfUp(shop.lightbox * RETAIL_SHARE);
    const portions = Math.min(CRATE_PORTIONS, Math.max(1, slot.stock));
    return roundHalfUp(portions * this.avgCost(slot) * STOCK_RETAIL_SHARE);
  },

  liquidationOptions(slotIndex: number): LiquidationOptions | null {
    const slot = this.slots[slotIndex];
    const value = this.slotValue(slotIndex);
    if (!slot || !value) return null;
    const stockCost = slot.stock * this.avgCost(slot);
    const retail =
      slot.tablesOut * this.retailPrice(slot, 'table') +
      (slot.standee ? this.retailPrice(slot, 'sign') : 0) +
      (slot.lightbox ? this.retailPrice(slot, 'lightbox') : 0) +
      roundHalfUp(stockCost * STOCK_RETAIL_SHARE) +
      buyerOffer(value);
    return {
      quick: value.offer,
      retail,
      transfer: roundHalfUp(TRANSFER_GEAR * (value.gear + value.upgrades + value.extras) + stockCost + TRANSFER_LOT * slot.cost),
      stock: roundHalfUp(STOCK_SALE_SHARE * stockCost),
    };
  },
});
