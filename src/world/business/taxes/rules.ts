// The tax rules: what is pending, the forecast for the Books page, the days
// left and the late fee, and the grace a loaded game gets once.

import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import { accountBalance, type DayResult } from '../books';

export interface TaxOutlook {
  vat: number;
  vat30: number;
  cit30: number;
  citRate: number;
  yearRev: number;
  pit30: number;
  perPay: number;
  nextIn: number;
}

declare module '../../Sim' {
  interface Sim {
    /** Output VAT in today's ticket sales, not yet split off by the day close. */
    vatPending(): number;
    /** Mean output VAT per day over the journal's entries of those days. */
    vatDay(days: readonly DayResult[]): number;
    taxOutlook(): TaxOutlook;
    /** 0 while taxes are due, else the days to the next due day. */
    taxDaysLeft(): number;
    taxLate(): { days: number; fee: number };
    /** The tax month of a due day: the taxes due on day 31 are those of month 1. */
    taxMonth(dueDay?: number): number;
    /** What paying now would cost, late fee included. */
    taxOwed(): number;
    /** Days left before enforcement. */
    taxForceIn(): number;
    /** After a load: a due tax keeps at least four days to be paid, once per due. */
    taxGraceOnLoad(): void;
  }
}

const VAT_SHARE = 11;
const YEAR = 365;
const SMALL_TURNOVER = 3_000_000;
const MID_TURNOVER = 50_000_000;
const CIT_RATES = [0.15, 0.17, 0.2] as const;
const PIT_RATE = 0.1;
/** Days a loaded game always keeps to pay a due tax. */
const LOAD_DAYS = 4;

export function citRateFor(yearRev: number): number {
  if (yearRev <= SMALL_TURNOVER) return CIT_RATES[0];
  return yearRev <= MID_TURNOVER ? CIT_RATES[1] : CIT_RATES[2];
}

export function periodDays(sim: Sim): DayResult[] {
  return sim.books.days.slice(-Sim.TAX_PERIOD);
}

simMethods({
  vatPending(): number {
    return (this.books.vatBase ?? 0) / VAT_SHARE;
  },

  vatDay(days: readonly DayResult[]): number {
    const after = this.day - days.length - 1;
    const entries = this.ledger.filter((e) => e.key === 'close.vat' && e.day > after);
    if (entries.length === 0) return 0;
    return entries.reduce((sum, e) => sum + e.amount, 0) / entries.length;
  },

  taxOutlook(): TaxOutlook {
    const days = periodDays(this);
    const n = Math.max(1, days.length);
    const turnover = days.reduce((sum, d) => sum + d.revenue + d.other, 0) / n;
    const pretax = days.reduce((sum, d) => sum + d.profit + d.tax, 0) / n;
    const yearRev = turnover * YEAR;
    const citRate = citRateFor(yearRev);
    const c = this.workers.length;
    const { dayStartHour, dayEndHour } = this.config;
    const perPay = c > 0 ? (this.payrollPerHour() / c) * (dayEndHour - dayStartHour) : 0;
    const pitEach = perPay >= Sim.PIT_FLOOR ? perPay * PIT_RATE : 0;
    const vat = accountBalance(this.books, '3331') + this.vatPending();
    return {
      vat,
      vat30: Math.max(0, vat + (days.length > 0 ? this.vatDay(days) * Sim.TAX_PERIOD : 0)),
      cit30: Math.max(0, pretax * Sim.TAX_PERIOD * citRate),
      citRate,
      yearRev,
      pit30: pitEach * c * Sim.TAX_PERIOD,
      perPay,
      nextIn: Sim.TAX_PERIOD - ((this.day - 1) % Sim.TAX_PERIOD),
    };
  },

  taxDaysLeft(): number {
    return this.taxes.due ? 0 : Sim.TAX_PERIOD - ((this.day - 1) % Sim.TAX_PERIOD);
  },

  taxLate(): { days: number; fee: number } {
    const due = this.taxes.due;
    if (!due) return { days: 0, fee: 0 };
    const days = Math.max(0, this.day - (this.taxes.dueDay + Sim.TAX_GRACE));
    return { days, fee: (due.vat + due.cit + due.pit) * Sim.LATE_RATE * days };
  },

  taxMonth(dueDay?: number): number {
    return Math.max(1, Math.ceil((dueDay ?? this.taxes.dueDay) / Sim.TAX_PERIOD) - 1);
  },

  taxOwed(): number {
    const due = this.taxes.due;
    return due ? due.vat + due.cit + due.pit + this.taxLate().fee : 0;
  },

  taxForceIn(): number {
    return this.taxes.dueDay + Sim.TAX_GRACE - this.day;
  },

  taxGraceOnLoad(): void {
    const taxes = this.taxes;
    if (!taxes.due || taxes.graced) return;
    const keep = Sim.TAX_GRACE - LOAD_DAYS;
    if (this.day - taxes.dueDay > keep) taxes.dueDay = this.day - keep;
    taxes.graced = true;
  },
});
