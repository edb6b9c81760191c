// Paying the taxes due (from the Books page or to the officer), and paying the
// other dues from cash in the order they arose.

import { formatK, roundHalfUp } from '../../../shared';
import { simMethods } from '../../extendSim';
import { round1 } from '../books';
import { taxTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** Pays everything due; null when paid, else why not. */
    payTaxes(): string | null;
    /** Pays the other dues from cash, oldest first, as far as the cash goes. */
    payOwes(): void;
  }
}

const HISTORY = 24;

simMethods({
  payTaxes(): string | null {
    const taxes = this.taxes;
    const due = taxes.due;
    if (!due) return T.notDue(this.taxDaysLeft());
    const late = this.taxLate();
    const total = due.vat + due.cit + due.pit + late.fee;
    if (this.coins < total) return T.needCash(formatK(Math.ceil(total)));
    const m = this.taxMonth();
    const parts = [
      ['3331', due.vat, T.vat],
      ['3334', due.cit, T.cit],
      ['3335', due.pit, T.pit],
    ] as const;
    for (const [account, amount, label] of parts) {
      if (!(amount > 0)) continue;
      this.spend(`tax.${account}`, T.month(label, m), amount, { account });
    }
    if (late.fee > 0) {
      this.spend('tax.late', T.lateFee(late.days), late.fee, { account: '811' });
    }
    const history = [
      ...taxes.history,
      {
        k: m,
        day: this.day,
        vat: roundHalfUp(due.vat),
        cit: roundHalfUp(due.cit),
        pit: roundHalfUp(due.pit),
        late: round1(late.fee),
        lateDays: late.days,
      },
    ].slice(-HISTORY);
    this.taxes = { due: null, dueDay: 0, paid: taxes.paid + 1, history };
    this.emit('game', 'secretDone', 0, { story: 'tax', text: T.paidStory(m, formatK(roundHalfUp(total))) });
    return null;
  },

  payOwes(): void {
    for (const due of [...this.owes]) {
      const pay = Math.min(Math.max(0, Math.floor(this.coins)), due.amount);
      if (pay <= 0) return;
      this.spend(due.key, T.owedPaid(due.text), pay, { account: '3388' });
      due.amount -= pay;
      if (due.amount > 0) return;
      this.owes.splice(this.owes.indexOf(due), 1);
    }
  },
});
