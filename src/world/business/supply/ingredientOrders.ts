// Ingredient orders for the lots: placed unpaid, paid on delivery from cash,
// the shortfall owed and paid down from the cash every few seconds.

import { roundHalfUp } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Slot } from '../../records';
import { stallOf } from '../stallNames';
import { lotTexts, supplyTexts } from '../texts';
import { MIN_ORDER } from './ticketOrders';

declare module '../../Sim' {
  interface Sim {
    /** Null on success, else the refusal. Nothing is paid or booked until delivery. */
    orderSupply(slotIndex: number, fill?: number): string | null;
    needsSupply(slot: Slot): boolean;
    /** Collects an ingredient bill at delivery: what cash covers is paid, the rest owed. */
    collectSupplyBill(slotIndex: number, amount: number): { paid: number; owed: number };
    /** Pays down the ingredient debt from 80% of the cash. */
    paySupplyDebt(): void;
  }
}

/** Charge of the goods tricycle per delivery (k). */
export const DELIVERY_CHARGE = 15;
/** A lot reorders when its stock falls to this share of what the fill asks for. */
const REORDER_SHARE = 0.45;
const ORDER_ETA = 3;
const REPAY_SHARE = 0.8;

simMethods({
  orderSupply(slotIndex: number, fill = 100): string | null {
    const slot = this.slots[slotIndex];
    if (!slot?.stallId) return lotTexts.noStall;
    if (this.pending.some((o) => o.slot === slotIndex && !o.goodsId)) return supplyTexts.truckComing;
    if (this.liquidation?.slot === slotIndex) return supplyTexts.liquidating;
    const unit = this.avgCost(slot);
    const room = Math.floor((this.stockCap(slot) * fill) / 100) - slot.stock;
    const qty = Math.min(room, Math.floor((this.coins - DELIVERY_CHARGE) / unit));
    if (!(qty >= MIN_ORDER)) return supplyTexts.noCash;
    const cost = roundHalfUp(qty * unit + DELIVERY_CHARGE);
    const discount = this.supplyDiscount();
    if (discount > 0) this.socialGain('save', (qty * unit * discount) / (1 - discount));
    this.pending.push({ goodsId: '', slot: slotIndex, qty, eta: ORDER_ETA, dispatched: false, cost, unpaid: true });
    this.emit('stall', 'supplyOrdered', slotIndex, {
      kind: slot.stallId,
      qty,
      cost,
      x: this.counterX(slot),
      y: this.config.stallY - 260,
    });
    return null;
  },

  needsSupply(slot: Slot): boolean {
    if (!slot.stallId || slot.setup || this.liquidation?.slot === slot.index) return false;
    if (slot.stock > (this.stockCap(slot) * REORDER_SHARE * this.supplyFill) / 100) return false;
    return !this.pending.some((o) => o.slot === slot.index && !o.goodsId);
  },

  collectSupplyBill(slotIndex: number, amount: number): { paid: number; owed: number } {
    const paid = Math.max(0, Math.min(Math.floor(this.coins), amount));
    const owed = amount - paid;
    const short = stallOf(this.slots[slotIndex])?.short ?? '';
    this.spend(`stall.${slotIndex}`, supplyTexts.paidOnDelivery(short), paid);
    this.owe('supplyDebt', 'supply.bill', supplyTexts.owedOnDelivery(short), owed);
    this.slotStats(slotIndex).cost += amount;
    this.emit('stall', 'supplyPaid', slotIndex, { paid, owed, x: this.hero.x, y: this.hero.y - 220 });
    return { paid, owed };
  },

  paySupplyDebt(): void {
    if (this.supplyDebt <= 0 || this.coins < 1) return;
    const pay = Math.min(Math.floor(this.coins * REPAY_SHARE), this.supplyDebt);
    if (pay < 1) return;
    const left = this.supplyDebt - pay;
    this.repay('supplyDebt', 'supply.bill', left > 0 ? supplyTexts.repaidPart(left) : supplyTexts.repaidAll, pay);
  },
});
