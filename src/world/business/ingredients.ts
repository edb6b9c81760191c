// What a portion of ingredients costs and how much a lot can hold.

import { roundHalfUp } from '../../shared';
import { dishById, dishesOf } from '../../content';
import { simMethods } from '../extendSim';
import type { Slot } from '../records';
import { stallOf } from './stallNames';

declare module '../Sim' {
  interface Sim {
    /** Share taken off ingredient prices by the earned discount and an active offer, at most half. */
    supplyDiscount(): number;
    /** Supply cost of one portion of a dish (one decimal), after the supply discounts. */
    costOf(dishId: string): number;
    /** Most portions the lot's tier holds. */
    stockCap(slot: Slot): number;
    /** Mean portion cost over the dishes the lot sells, rounded; 10 with none. */
    avgCost(slot: Slot): number;
    /** The same for a stall kind at a tier, as a lot of that kind would sell. */
    kindAvgCost(stallId: string, tier: number): number;
  }
}

/** Share of a dish's price that its ingredients cost when the dish names no cost. */
const COST_SHARE = 0.38;
const MAX_DISCOUNT = 0.5;
const COST_WITHOUT_DISHES = 10;

simMethods({
  supplyDiscount(): number {
    return Math.min(MAX_DISCOUNT, this.discount.supply + this.fxOn('supply'));
  },

  costOf(dishId: string): number {
    const dish = dishById(dishId);
    return roundHalfUp((dish.cost ?? dish.price * COST_SHARE) * (1 - this.supplyDiscount()) * 10) / 10;
  },

  stockCap(slot: Slot): number {
    return this.tierOf(slot).stockCap;
  },

  avgCost(slot: Slot): number {
    const def = stallOf(slot);
    return def ? this.kindAvgCost(def.id, slot.tier) : COST_WITHOUT_DISHES;
  },

  kindAvgCost(stallId: string, tier: number): number {
    const dishes = dishesOf(stallId, Math.max(1, tier));
    if (dishes.length === 0) return COST_WITHOUT_DISHES;
    let sum = 0;
    for (const dish of dishes) sum += this.costOf(dish.id);
    return roundHalfUp(sum / dishes.length);
  },
});
