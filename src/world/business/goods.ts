// The street goods of the hero's own stand (lottery tickets): their level,
// what is in stock and in hand, and whether a trade is unlocked.

import { goodsLevel as levelRecord, questMet } from '../../content';
import type { GoodsDef, GoodsLevel } from '../../content';
import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    /** Level index of a goods trade, 0 for one without a level. */
    goodsLevel(goodsId: string): number;
    levelOf(goods: GoodsDef): GoodsLevel;
    /** Stand stock plus the tickets in the hero's hand. */
    totalStock(goodsId: string): number;
    /** A quest named by a `requires` field is done or its progress has reached its target. */
    requirementMet(questId: string): boolean;
    unlocked(def: { requires?: string }): boolean;
  }
}

simMethods({
  goodsLevel(goodsId: string): number {
    return this.goodsLevels.get(goodsId) ?? 0;
  },

  levelOf(goods: GoodsDef): GoodsLevel {
    return levelRecord(goods, this.goodsLevel(goods.id));
  },

  totalStock(goodsId: string): number {
    return (this.stock.get(goodsId) ?? 0) + (this.hero.carried.get(goodsId) ?? 0);
  },

  requirementMet(questId: string): boolean {
    return questMet(questId, this.questsDone, this);
  },

  unlocked(def: { requires?: string }): boolean {
    return !def.requires || this.requirementMet(def.requires);
  },
});
