// Paying a lease debt: the rent owed or a landlord's compensation, from cash
// and only in full.

import { simMethods } from '../../extendSim';
import type { LeaseDebt } from './index';
import { leaseTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** Pays the debt in full when cash allows; true when paid. */
    payLease(debt: LeaseDebt, suffix: string): boolean;
  }
}

/** A settled compensation leaves the landlord at least this well disposed. */
export const SETTLED_BASE = 6;
const PAID_FAVOUR = 6;

simMethods({
  payLease(debt: LeaseDebt, suffix: string): boolean {
    const leases = this.leases;
    const at = leases.debts.indexOf(debt);
    if (at < 0 || this.coins < debt.amount) return false;
    const { place, month, amount } = debt;
    const name = this.leaseName(place);
    const owner = this.leaseOwner(place);
    const gripe = debt.kind === 'gripe';
    const text = gripe ? T.compensationPaid(name, owner.name, suffix) : T.debtPaid(name, month, owner.name, suffix);
    this.spend(`lease.${place}`, text, amount, { account: '3388' });
    leases.debts.splice(at, 1);
    leases.paid += 1;
    this.addPaper({
      id: `lease.${place}.${month}.${this.day}${debt.kind ?? ''}`,
      kind: 'lease',
      org: T.landlordOrg,
      title: gripe ? T.compensationTitle : T.receiptTitle(month),
      day: this.day,
      amount,
      note: T.receiptNote(name, owner.name, suffix),
    });
    if (gripe && owner.rid !== null) {
      this.soc.gain(owner.rid, 'favor', PAID_FAVOUR, this.day);
      const mood = leases.good[place];
      if (mood) mood.base = Math.max(SETTLED_BASE, this.soc.get(owner.rid)?.t ?? 0);
    }
    return true;
  },
});
