// A lot that closes drops the ingredient orders not yet on their way. Orders
// are paid on delivery, so nothing is owed for them; an order that an older
// save had already paid for at ordering is refunded.

import { roundHalfUp } from '../../../shared';
import type { Sim } from '../../Sim';
import { DELIVERY_CHARGE } from '../supply/ingredientOrders';

export function cancelLotOrders(sim: Sim, slotIndex: number, refundText: string): void {
  const slot = sim.slots[slotIndex];
  const kept = [];
  for (const order of sim.pending) {
    if (order.goodsId || order.slot !== slotIndex || order.dispatched) {
      kept.push(order);
      continue;
    }
    if (order.unpaid || !slot) continue;
    const refund = roundHalfUp(order.qty * sim.avgCost(slot) + DELIVERY_CHARGE);
    sim.receive(`stall.${slotIndex}`, refundText, refund, { account: '156' });
  }
  sim.pending = kept;
}
