// Supply on credit: ticket deliveries from the agent and ingredient
// deliveries for the lots, with the debts they leave.

import { simFields, simMethods } from '../../extendSim';
import './ticketOrders';
import './agent';
import './ingredientOrders';
import './dispatch';

export interface PendingOrder {
  /** Goods kind of a ticket order; "" for an ingredient order. */
  goodsId: string;
  /** Lot of an ingredient order. */
  slot?: number;
  qty: number;
  /** Seconds until arrival; negative while the vehicle cannot park. */
  eta: number;
  dispatched: boolean;
  /** k: tickets with the delivery fee, or portions with the delivery charge. */
  cost: number;
  /** An ingredient order not paid yet (it is paid on delivery). */
  unpaid?: boolean;
}

declare module '../../Sim' {
  interface Sim {
    /** k owed to the ticket agent. */
    agentDebt: number;
    /** Day the agent debt reached the limit. */
    debtDay: number | null;
    pending: PendingOrder[];
    autoSupply: boolean;
    /** k owed for ingredients. */
    supplyDebt: number;
    supplyPayT: number;
    /** Per cent of a lot's capacity that automatic orders fill. */
    supplyFill: number;
    /** A delivery bill for the HUD to show. */
    billDue: { cost: number; x: number } | null;
    /** The Books page's restocking choice: off (null), or on at this per cent of capacity. */
    setAutoSupply(fill: number | null): void;
    /** Hands the waiting delivery bill to the HUD, once. */
    takeBill(): { cost: number; x: number } | null;
  }
}

simFields(() => ({
  agentDebt: 0,
  debtDay: null,
  pending: [],
  autoSupply: true,
  supplyDebt: 0,
  supplyPayT: 5,
  supplyFill: 100,
  billDue: null,
}));

simMethods({
  setAutoSupply(fill: number | null): void {
    this.autoSupply = fill !== null;
    if (fill !== null) this.supplyFill = fill;
  },

  takeBill(): { cost: number; x: number } | null {
    const bill = this.billDue;
    this.billDue = null;
    return bill;
  },
});
