// Wages owed from earlier days: settled in full before anybody new is hired,
// or paid down from the HUD as far as the cash goes.

import { simMethods } from '../../extendSim';
import { speaking } from './speech';
import { staffTexts } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** Pays the whole wage debt when the cash allows; true when nothing is owed afterwards. */
    settleWages(): boolean;
    /** Pays as much of the wage debt as the cash allows; the amount paid. */
    payWageDebt(): number;
  }
}

simMethods({
  settleWages(): boolean {
    const debt = this.wageOwed;
    if (debt <= 0) return true;
    if (Math.floor(this.coins) < debt) return false;
    this.spend('wage', staffTexts.debtSettled, debt, { settles: 'wageOwed' });
    this.unpaidDays = 0;
    return true;
  },

  payWageDebt(): number {
    const pay = Math.max(0, Math.min(Math.floor(this.coins), this.wageOwed));
    if (pay <= 0) return 0;
    const left = this.wageOwed - pay;
    this.spend('wage', left > 0 ? staffTexts.debtPart(left) : staffTexts.debtAll, pay, { settles: 'wageOwed' });
    if (left <= 0) this.unpaidDays = 0;
    const key = left > 0 ? 'staff.paidPart' : 'staff.paid';
    for (const worker of this.workers) if (!speaking(worker)) this.workerSay(worker, key);
    this.emit('game', 'wagePaid', 0, { amount: pay, left });
    return pay;
  },
});
