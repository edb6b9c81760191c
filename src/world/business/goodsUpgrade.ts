// Growing the ticket stand through its levels. An upgrade takes effect at
// once: the old stand is traded in and the new one paid for.

import { roundHalfUp } from '../../shared';
import { goodsCatalog } from '../../content';
import type { GoodsLevel } from '../../content';
import { Sim } from '../Sim';
import { simMethods } from '../extendSim';
import { goodsTexts, lotTexts } from './texts';

export type LevelBlock = 'requires' | 'money' | null;

declare module '../Sim' {
  interface Sim {
    /** The next level of a goods trade and what holds it back, or null at the top. */
    nextLevel(goodsId: string): { level: GoodsLevel; blocked: LevelBlock } | null;
    /** Null on success, else the refusal. */
    upgradeGoods(goodsId: string): string | null;
    /** What the current stand is worth as a trade-in (k). */
    goodsTradeIn(goodsId: string): number;
  }
}

/** The asset key of the stand's upgrades; its trade-ins credit the goods kind's own key. */
const STAND_ASSET = 'veso.upgrade';

simMethods({
  nextLevel(goodsId: string): { level: GoodsLevel; blocked: LevelBlock } | null {
    const level = goodsCatalog.get(goodsId).levels[this.goodsLevel(goodsId) + 1];
    if (!level) return null;
    if (level.requires && !this.requirementMet(level.requires)) return { level, blocked: 'requires' };
    if (this.coins + this.goodsTradeIn(goodsId) < level.cost) return { level, blocked: 'money' };
    return { level, blocked: null };
  },

  upgradeGoods(goodsId: string): string | null {
    const next = this.nextLevel(goodsId);
    if (!next) return goodsTexts.maxed;
    if (next.blocked === 'requires') return goodsTexts.notYet;
    const back = this.goodsTradeIn(goodsId);
    const cost = next.level.cost;
    if (this.coins + back < cost) return lotTexts.need(cost - back);

    const goods = goodsCatalog.get(goodsId);
    const old = this.levelOf(goods).name;
    // The trade-in comes first: with cash short of the cost, taking the cost first would
    // leave the cash negative, and the cash repair would turn the shortfall into wages owed.
    if (back > 0) {
      this.receive(`${goodsId}.upgrade`, goodsTexts.tradeIn(old), back, { account: '211' });
      const { standX, stallY } = this.config;
      this.emit('money', 'earned', -1, { amount: back, tip: 0, x: standX, y: stallY - 260, slotIndex: -1 });
      this.emit('game', 'tradeIn', goodsId, { amount: back, name: old });
    }
    this.goodsLevels.set(goodsId, this.goodsLevel(goodsId) + 1);
    this.spend(STAND_ASSET, goodsTexts.upgrade(next.level.name), cost);
    this.syncWorkers();
    this.emit('goods', 'upgraded', goodsId, {
      kind: goodsId,
      level: this.goodsLevel(goodsId),
      name: next.level.name,
      x: this.config.standX,
    });
    return null;
  },

  goodsTradeIn(goodsId: string): number {
    const goods = goodsCatalog.get(goodsId);
    const index = this.goodsLevel(goodsId);
    if (index + 1 >= goods.levels.length) return 0;
    return roundHalfUp(this.levelOf(goods).cost * Sim.TRADE_IN * this.bookRatio(`${goodsId}.upgrade`));
  },
});
