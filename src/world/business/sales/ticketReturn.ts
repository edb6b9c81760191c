// At the draw hour the day's unsold tickets go back to the agent for 80% of
// their cost, and the next batch is ordered.

import { roundHalfUp } from '../../../shared';
import type { GoodsDef } from '../../../content';
import { simMethods } from '../../extendSim';
import { saleTexts } from '../texts';
import { sayText } from './speech';

declare module '../../Sim' {
  interface Sim {
    /** Returns the day's unsold tickets at the draw hour. */
    expireGoods(goods: GoodsDef): void;
  }
}

const REFUND_SHARE = 0.8;
const SAY_SECS = 2.6;

simMethods({
  expireGoods(goods: GoodsDef): void {
    const id = goods.id;
    this.expiredToday[id] = true;
    const qty = this.totalStock(id);
    this.stock.set(id, 0);
    this.hero.carried.set(id, 0);

    const buyPrice = this.levelOf(goods).buyPrice;
    const cost = qty * buyPrice;
    const refund = roundHalfUp(cost * REFUND_SHARE);
    if (qty > 0) this.receive('veso.refund', saleTexts.refund(qty), refund);
    const stats = this.goodsStats(id);
    stats.expired += qty;
    stats.expiredCost += cost - refund;
    stats.refund = (stats.refund ?? 0) + refund;
    this.emit('goods', 'expired', id, {
      kind: id,
      qty,
      refund,
      x: this.config.standX,
      y: this.config.stallY - 260,
    });

    const pending = this.pending.find((o) => o.goodsId === id);
    let ordered = true;
    if (pending) {
      const extra = Math.max(0, this.levelOf(goods).batch - pending.qty);
      pending.qty += extra;
      pending.cost += extra * buyPrice;
      stats.cost += extra * buyPrice;
    } else {
      ordered = this.orderGoods(id) === null;
    }

    const hour = goods.expireHour;
    const text =
      qty > 0
        ? saleTexts.drawnReturned(hour, qty, refund) + (ordered ? saleTexts.newBatchComing : '')
        : `${saleTexts.drawn(hour)}${ordered ? saleTexts.tomorrowComing : saleTexts.tomorrowSell}!`;
    sayText(this.hero, text, SAY_SECS);
  },
});
