// Supply on credit: ticket deliveries from the agent and ingredient
// deliveries for the lots, with the debts they leave. The operations get
// their bodies with the street trade; until then they leave the world
// unchanged.

import type { GoodsDef } from '../../content';
import { simFields, simMethods } from '../extendSim';
import type { Slot } from '../records';

export interface PendingOrder {
  /** Goods kind of a ticket order; "" for an ingredient order. */
  goodsId: string;
  /** Lot of an ingredient order. */
  slot?: number;
  qty: number;
  /** Seconds until arrival; negative while the vehicle cannot park. */
  eta: number;
  dispatched: boolean;
  cost: number;
  unpaid?: boolean;
}

declare module '../Sim' {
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
    supplyFill: number;
    /** A delivery bill for the HUD to show. */
    billDue: { cost: number; x: number } | null;
    /** Sends the supplier's vehicle; true when one was sent. */
    dispatchSupplier(order: PendingOrder): boolean;
    needsSupply(slot: Slot): boolean;
    orderSupply(slotIndex: number, fill?: number): string | null;
    needsReorder(goods: GoodsDef): boolean;
    paySupplyDebt(): void;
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
  dispatchSupplier(): boolean {
    return false;
  },
  needsSupply(): boolean {
    return false;
  },
  orderSupply(): string | null {
    return null;
  },
  needsReorder(): boolean {
    return false;
  },
  paySupplyDebt(): void {},
});
