// Staff and wages: the roster and its posts, hiring per lot and ticket
// sellers per goods kind, hourly wages, the day-end payroll, wage debt and
// the payouts of workers who leave in the middle of the day.

import { simFields, simMethods } from '../../extendSim';
import './speech';
import './rates';
import './roster';
import './hiring';
import './payroll';
import './wageDebt';
import './payouts';

export type { Payout } from './payouts';
export type { PayrollResult } from './payroll';

declare module '../../Sim' {
  interface Sim {
    /** Wages earned today (k, unrounded). */
    wageAccrued: number;
    /** Wages still unpaid from earlier day ends (k). */
    wageOwed: number;
    /** Consecutive day ends that left wages owed. */
    unpaidDays: number;
    /** Staff are hired at some lot or at the stand. */
    anyStaff(): boolean;
  }
}

simFields(() => ({ goodsStaff: {}, wageAccrued: 0, wageOwed: 0, unpaidDays: 0, payouts: [] }));

simMethods({
  anyStaff(): boolean {
    return this.slots.some((s) => s.staff > 0) || Object.values(this.goodsStaff).some((n) => n > 0);
  },
});
