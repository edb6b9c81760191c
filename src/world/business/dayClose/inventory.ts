// What the stock on hand is worth: the tickets at their buy price and each
// lot's portions at the stall's mean portion cost.

import { roundHalfUp } from '../../../shared';
import { goodsCatalog } from '../../../content';
import { simMethods } from '../../extendSim';

declare module '../../Sim' {
  interface Sim {
    /** Stock on hand and ingredients on their way (k, rounded). */
    inventoryValue(): { stock: number; transit: number };
  }
}

simMethods({
  inventoryValue(): { stock: number; transit: number } {
    let stock = 0;
    for (const goods of goodsCatalog.list()) stock += this.totalStock(goods.id) * this.vesoCost(goods);
    for (const slot of this.ownedSlots) stock += slot.stock * this.avgCost(slot);
    let transit = 0;
    for (const order of this.pending) {
      const slot = order.slot === undefined ? undefined : this.slots[order.slot];
      if (slot?.stallId) transit += order.qty * this.avgCost(slot);
    }
    return { stock: roundHalfUp(stock), transit: roundHalfUp(transit) };
  },
});
