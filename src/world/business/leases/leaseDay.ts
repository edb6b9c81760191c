// The morning's rent step: rents fall due on their days and are paid from
// cash or owed, a taken-over shop's price is written off month by month,
// debts are paid when cash allows, and overdue lots are queued for the tow
// truck (an overdue stand ends the game).

import { formatK } from '../../../shared';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import { accountBalance } from '../books';
import { BOOTH } from './rent';
import type { Place } from './index';
import { leaseTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** The morning's rent check; a text when a lease ends the game. */
    leaseDay(): string | null;
  }
}

const AMORT_MONTHS = 12;

/** This month's share of a taken-over shop's price, written off against the prepaid account. */
function amortise(sim: Sim, place: Place): void {
  const plan = sim.takeover.amort[place];
  if (!plan || plan.left <= 0) return;
  const rest = plan.rest ?? plan.per * plan.left;
  const share = plan.left === 1 ? rest : plan.per;
  const amount = Math.min(share, rest, Math.max(0, accountBalance(sim.books, '242')));
  const month = AMORT_MONTHS - plan.left + 1;
  sim.adjust('6422', '242', `takeover.${place}`, T.amortised(sim.leaseName(place), month), amount);
  plan.rest = rest - amount;
  plan.left -= 1;
}

/** The rent of a place for month m: paid now when cash allows, else owed. */
function chargeRent(sim: Sim, place: Place, m: number): void {
  const leases = sim.leases;
  if (leases.debts.some((d) => d.place === place && d.month === m)) return;
  const rent = sim.leaseRent(place);
  if (!(rent > 0)) return;
  const name = sim.leaseName(place);
  const owner = sim.leaseOwner(place).name;
  const key = `lease.${place}`;
  if (sim.coins >= rent) {
    sim.spend(key, T.rentPaid(name, m, owner), rent, { account: '6421' });
    leases.paid += 1;
    sim.addPaper({
      id: `lease.${place}.${m}.${sim.day}`,
      kind: 'lease',
      org: T.landlordOrg,
      title: T.receiptTitle(m),
      day: sim.day,
      amount: rent,
      note: T.receiptNote(name, owner),
    });
    sim.emit('game', 'secretDone', 0, { story: 'lease', text: T.rentPaidStory(name, m, formatK(rent)) });
    return;
  }
  sim.adjust('6421', '3388', key, T.rentOwed(name, m, owner), rent);
  leases.debts.push({ place, month: m, amount: rent, since: sim.day, ext: 0, asks: 0, seen: 0 });
}

simMethods({
  leaseDay(): string | null {
    if (this.demo || this.prologue) return null;
    const leases = this.leases;
    const today = this.day;
    const places = this.leasePlaces();
    const leased = new Set(places);

    for (const place of Object.keys(leases.from)) if (!leased.has(place)) delete leases.from[place];
    leases.debts = leases.debts.filter((d) => leased.has(d.place));
    leases.tows = leases.tows.filter((p) => leased.has(p));

    for (const place of places) {
      leases.from[place] ??= place === BOOTH ? Math.min(1, today) : today;
      const n = today - leases.from[place];
      if (n <= 0 || n % Sim.LEASE_DAYS !== 0) continue;
      amortise(this, place);
      chargeRent(this, place, n / Sim.LEASE_DAYS);
    }

    for (const debt of [...leases.debts]) this.payLease(debt, T.autoPaid);
    this.payOwes();

    leases.tows = leases.tows.filter((p) => leases.debts.some((d) => d.place === p && this.leaseLeft(d) < 0));
    for (const debt of leases.debts) {
      if (this.leaseLeft(debt) >= 0) continue;
      if (debt.place === BOOTH) return T.boothLost(formatK(debt.amount));
      if (!leases.tows.includes(debt.place)) leases.tows.push(debt.place);
    }

    this.landlordDay();
    return null;
  },
});
