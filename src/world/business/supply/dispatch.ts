// Sending the supplier's vehicle once an order is due: the agent's rider to
// the corner, the goods tricycle to the lot's counter. A vehicle that finds
// no kerb place waits, and parks at its spot regardless once long overdue.

import { goodsCatalog, lotteryAgentId } from '../../../content';
import { simMethods } from '../../extendSim';
import type { Look } from '../../records';
import { sendSupplier } from '../supplierVehicles';
import { supplyTexts } from '../texts';
import type { PendingOrder } from './supply';

declare module '../../Sim' {
  interface Sim {
    /** Sends the supplier's vehicle; true when one was sent. */
    dispatchSupplier(order: PendingOrder): boolean;
    /** The same for an ingredient order. */
    dispatchSupplyTruck(order: PendingOrder): boolean;
  }
}

/** Seconds past the due time after which a vehicle stops at its spot without a free kerb. */
const RIDER_OVERDUE = -3;
const TRUCK_OVERDUE = -6;
const RIDER_SPOT_DX = 150;
const TRUCK_SPOT_DX = 60;
const truckLook: Look = { shirt: 0x8a9a7a, pants: 0x4a4440, head: 'cap', accent: 0x6b8f71, top: 'shirt' };

simMethods({
  dispatchSupplier(order: PendingOrder): boolean {
    if (!order.goodsId) return this.dispatchSupplyTruck(order);
    const goods = goodsCatalog.get(order.goodsId);
    const spot = this.config.stopLineLeft + RIDER_SPOT_DX;
    const sent = sendSupplier(this, {
      vehicleKind: goods.supplier.vehicle,
      look: goods.supplier.look,
      name: supplyTexts.riderName,
      from: this.offscreenX(1, this.config.standX),
      park: (start, length) => this.parkSpot(spot, length, start, true) ?? (order.eta < RIDER_OVERDUE ? spot : null),
      goodsId: goods.id,
      qty: order.qty,
    });
    if (!sent) return false;
    order.dispatched = true;
    if (!this.demo) this.meetSpecial(lotteryAgentId, 'buy', 2);
    this.emit('goods', 'dispatched', goods.id, { kind: goods.id, qty: order.qty });
    return true;
  },

  dispatchSupplyTruck(order: PendingOrder): boolean {
    const slot = order.slot === undefined ? undefined : this.slots[order.slot];
    if (!slot?.stallId) {
      this.pending = this.pending.filter((o) => o !== order);
      return false;
    }
    const spot = this.counterX(slot) + TRUCK_SPOT_DX;
    const sent = sendSupplier(this, {
      vehicleKind: 'xebagac',
      look: truckLook,
      from: this.offscreenX(1, this.counterX(slot)),
      park: (start, length) =>
        this.parkSpot(spot, length, start) ??
        this.parkSpot(spot, length, start, true) ??
        (order.eta < TRUCK_OVERDUE ? spot : null),
      slotIndex: slot.index,
      qty: order.qty,
      bill: order.unpaid ? order.cost : undefined,
    });
    if (!sent) return false;
    order.dispatched = true;
    return true;
  },
});
