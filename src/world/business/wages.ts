// Staff and wages: the roster, hiring, and the day's payroll. The
// operations get their bodies with the staff; until then they leave the
// world unchanged and a day ends with nothing to pay.

import { simFields, simMethods } from '../extendSim';
import type { Worker } from '../records';

export interface Payout {
  pid: number;
  amount: number;
  name: string;
  t: number;
  phase: 'go' | 'pay' | 'leave';
  at: number;
  hours: number;
}

export interface PayrollResult {
  /** The day's wages accrued and booked as payable. */
  wages: number;
  /** The part paid out of cash. */
  paid: number;
}

declare module '../Sim' {
  interface Sim {
    /** Sellers per goods kind. */
    goodsStaff: Record<string, number>;
    wageAccrued: number;
    wageOwed: number;
    unpaidDays: number;
    payouts: Payout[];
    /** Rebuilds the roster from the staff counts. */
    syncWorkers(): void;
    setStaff(slotIndex: number, count: number | boolean): string | null;
    setGoodsStaff(goodsId: string, count: number | boolean): string | null;
    workerHome(worker: Worker): { x: number; y: number };
    /** The day-end payroll: the day's wages become payable and as much as the cash allows is paid. */
    payDayWages(): PayrollResult;
    /** Somebody works at a lot or the stand. */
    anyStaff(): boolean;
  }
}

simFields(() => ({ goodsStaff: {}, wageAccrued: 0, wageOwed: 0, unpaidDays: 0, payouts: [] }));

simMethods({
  syncWorkers(): void {},
  setStaff(): string | null {
    return null;
  },
  setGoodsStaff(): string | null {
    return null;
  },
  workerHome(worker: Worker): { x: number; y: number } {
    return { x: worker.x, y: worker.y };
  },
  payDayWages(): PayrollResult {
    return { wages: 0, paid: 0 };
  },
  anyStaff(): boolean {
    return this.slots.some((s) => s.staff > 0) || Object.values(this.goodsStaff).some((n) => n > 0);
  },
});
