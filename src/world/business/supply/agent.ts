// The ticket agent's side of the books: deliveries taken on credit, the
// debt paid back, and the remainder too small to pay that is written off.

import { agentDebtLimit, roundHalfUp } from '../../../shared';
import { goodsCatalog } from '../../../content';
import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { postEntry } from '../books';
import { supplyTexts } from '../texts';

declare module '../../Sim' {
  interface Sim {
    /** The rider's tickets go into the stand and the delivery is owed to the agent. */
    receiveDelivery(supplier: Person): void;
    /** Books a ticket delivery on credit. */
    settleAgent(cost: number, x: number): void;
    /** Pays the agent as much as the cash and the debt allow; returns the amount paid. */
    payAgent(amount: number): number;
    /** A debt under 0.5k counts as settled; the remainder is written off in the books. */
    clearAgentDust(): void;
  }
}

/** Below this the agent debt counts as settled. */
const DEBT_DUST = 0.5;
/** `adjust` drops amounts this small; they are still posted so the payable stays equal to the debt. */
const JOURNAL_MIN = 0.05;

simMethods({
  receiveDelivery(supplier: Person): void {
    const goodsId = supplier.goodsId ?? goodsCatalog.list()[0].id;
    this.stock.set(goodsId, (this.stock.get(goodsId) ?? 0) + supplier.qty);
    const order = this.pending.find((o) => o.goodsId === goodsId);
    if (order) this.pending = this.pending.filter((o) => o !== order);
    this.settleAgent(order ? order.cost : 0, supplier.x);
    this.emit('goods', 'restocked', goodsId, {
      kind: goodsId,
      qty: supplier.qty,
      x: supplier.x,
      y: this.config.parkY - 120,
    });
    this.releaseVehicle(supplier);
  },

  settleAgent(cost: number, x: number): void {
    if (!(cost > 0)) return;
    this.owe('agentDebt', 'veso.bill', supplyTexts.agentBill, cost);
    this.billDue = { cost: roundHalfUp(cost), x };
    this.emit('goods', 'billed', 'veso', {
      kind: 'veso',
      cost: roundHalfUp(cost),
      debt: Math.ceil(this.agentDebt),
      x,
      y: this.config.parkY - 200,
    });
  },

  payAgent(amount: number): number {
    const paid = Math.max(0, Math.min(this.coins, this.agentDebt, roundHalfUp(amount)));
    if (!(paid > 0)) return 0;
    this.repay('agentDebt', 'veso.pay', supplyTexts.agentPay, paid);
    this.clearAgentDust();
    if (this.agentDebt < agentDebtLimit) this.debtDay = null;
    this.emit('goods', 'paid', 'veso', {
      kind: 'veso',
      pay: paid,
      debt: Math.ceil(this.agentDebt),
      x: this.hero.x,
      y: this.config.parkY - 200,
    });
    return paid;
  },

  clearAgentDust(): void {
    const rest = this.agentDebt;
    if (rest >= DEBT_DUST) return;
    this.agentDebt = 0;
    if (!(rest > 0)) return;
    // Clearing the debt without an entry would leave the payable above it for good.
    if (rest > JOURNAL_MIN) this.adjust('331', '711', 'veso.pay', supplyTexts.agentDust, rest);
    else postEntry(this.books, '331', '711', rest);
  },
});
