// Ordering tickets from the agent: how many the credit still allows, how many
// the rest of the selling day needs, and how soon the rider comes.

import { agentCreditCap, formatHour, roundHalfUp } from '../../../shared';
import { goodsCatalog } from '../../../content';
import type { GoodsDef } from '../../../content';
import { simMethods } from '../../extendSim';
import { DRAW_HOUR } from '../../outlook/forecast';
import { supplyTexts } from '../texts';

declare module '../../Sim' {
  interface Sim {
    /** Tickets still available on credit. */
    creditQty(goods: GoodsDef): number;
    /** The batch to order now: smaller late in the selling day. */
    plannedQty(goods: GoodsDef): number;
    /** Which batch of tickets an order now brings. */
    goodsBatchLabel(goodsId: string): string;
    /** Buy price of a ticket after the neighbours' discount. */
    vesoCost(goods: GoodsDef): number;
    /** Null on success, else the refusal. */
    orderGoods(goodsId: string): string | null;
    /** Seconds from the order to the rider's arrival. */
    leadTime(goods: GoodsDef): number;
    needsReorder(goods: GoodsDef): boolean;
  }
}

export const MIN_ORDER = 5;
/** Lead-time factor by stand level; bigger stands are served sooner. */
const LEAD_FACTORS = [1, 0.85, 0.65, 0.45];
/** A late order covers at least this share of a batch. */
const MIN_LATE_SHARE = 0.25;
/** Hours before the draw over which a batch shrinks. */
const LATE_HOURS = 7;
const REORDER_SHARE = 0.2;

simMethods({
  creditQty(goods: GoodsDef): number {
    const room = agentCreditCap - this.agentDebt - goods.deliveryFee;
    return Math.max(0, Math.floor(room / this.levelOf(goods).buyPrice));
  },

  plannedQty(goods: GoodsDef): number {
    const batch = this.levelOf(goods).batch;
    if (!goods.expireHour || this.expiredToday[goods.id]) return batch;
    const h = goods.expireHour - this.hour;
    return Math.max(Math.min(MIN_ORDER, batch), Math.ceil(batch * Math.min(1, Math.max(MIN_LATE_SHARE, h / LATE_HOURS))));
  },

  goodsBatchLabel(goodsId: string): string {
    const goods = goodsCatalog.get(goodsId);
    if (!goods.expireHour) return goods.name;
    // The batch is named by its draw, read from the hour the forecast shows and
    // the update step draws at; its expiry an hour later is when it goes back.
    return this.expiredToday[goodsId] ? supplyTexts.batchTomorrow : supplyTexts.batchToday(formatHour(DRAW_HOUR));
  },

  vesoCost(goods: GoodsDef): number {
    return this.levelOf(goods).buyPrice * (1 - this.discount.veso);
  },

  orderGoods(goodsId: string): string | null {
    if (this.pending.some((o) => o.goodsId === goodsId)) return supplyTexts.agentBusy;
    const goods = goodsCatalog.get(goodsId);
    const qty = Math.min(this.plannedQty(goods), this.creditQty(goods));
    if (qty < MIN_ORDER) return supplyTexts.creditCapped(agentCreditCap);
    const cost = qty * this.vesoCost(goods) + goods.deliveryFee;
    this.goodsStats(goodsId).cost += cost;
    const saved = qty * this.levelOf(goods).buyPrice * this.discount.veso;
    if (saved > 0) this.socialGain('save', saved);
    this.pending.push({ goodsId, qty, eta: this.leadTime(goods), dispatched: false, cost });
    this.emit('goods', 'ordered', goodsId, { kind: goodsId, qty, cost, x: this.hero.x, y: this.hero.y });
    return null;
  },

  leadTime(goods: GoodsDef): number {
    const factor = LEAD_FACTORS[Math.min(this.goodsLevel(goods.id), LEAD_FACTORS.length - 1)];
    return goods.leadTime * factor * (1 - this.fxOn('lead'));
  },

  needsReorder(goods: GoodsDef): boolean {
    if (!this.unlocked(goods)) return false;
    const low = Math.max(goods.reorderAt, roundHalfUp(this.levelOf(goods).batch * REORDER_SHARE));
    if (this.totalStock(goods.id) > low) return false;
    if (this.pending.some((o) => o.goodsId === goods.id)) return false;
    if (this.hero.task?.kind === 'trip') return false;
    return this.creditQty(goods) >= MIN_ORDER;
  },
});
