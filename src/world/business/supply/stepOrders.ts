// The pending supply orders over a step: each supplier set off ahead of his
// order's time.

import type { Sim } from '../../Sim';

/** An order's supplier sets off this many seconds before it is due; one who vanished is sent again after this wait. */
const DISPATCH_AHEAD = 4;
const REDISPATCH_AFTER = 1;

/** A supplier who vanished sends his order back to be dispatched again a second later. */
export function stepOrders(sim: Sim, dt: number): void {
  const pending = sim.pending;
  for (let i = 0; i < pending.length; i++) {
    const order = pending[i];
    order.eta -= dt;
    if (!order.dispatched && order.eta <= DISPATCH_AHEAD) {
      if (sim.dispatchSupplier(order)) order.dispatched = true;
    } else if (order.dispatched) {
      const supplied = sim.people.some(
        (p) =>
          p.kind === 'supplier' &&
          p.state !== 'gone' &&
          (order.goodsId ? p.goodsId === order.goodsId : p.slotIndex === order.slot),
      );
      if (!supplied) {
        order.dispatched = false;
        order.eta = REDISPATCH_AFTER;
      }
    }
  }
}
