// Taxes: every 30 days the output VAT, the estimated corporate income tax
// and the personal income tax held fall due; the player has ten days to pay
// them, and the tax officer comes by to remind him. Other dues left unpaid
// (fines, the rest of a takeover price, a build's bill) are paid from cash
// as it comes.

import { simFields, simMethods, simStatics } from '../../extendSim';
import './rules';
import './period';
import './payment';
import './officer';

export interface TaxDue {
  vat: number;
  cit: number;
  pit: number;
}

export interface TaxRecord {
  /** Tax month number. */
  k: number;
  /** Day of payment. */
  day: number;
  vat: number;
  cit: number;
  pit: number;
  /** Late fee, to 0.1. */
  late: number;
  lateDays: number;
}

export interface TaxState {
  due: TaxDue | null;
  /** Day the due taxes became due (0 when none). */
  dueDay: number;
  /** Tax payments made. */
  paid: number;
  /** Payments made, at most 24, oldest first. */
  history: TaxRecord[];
  /** Highest reminder stage delivered for the current due. */
  visit?: number;
  /** The grace was extended once after a load. */
  graced?: boolean;
  /** Share of the first period's taxes waived after a closed business. */
  relief?: number;
}

export type TaxAnswer = 'pay' | 'short' | 'later';

export interface TaxVisit {
  pid: number;
  sub: number;
  st: number;
  /** Reminder stage 1 or 4. */
  stage: number;
  answer: TaxAnswer | null;
}

/** An amount still owed besides rent and taxes, paid from cash in list order. */
export interface OweEntry {
  key: string;
  text: string;
  amount: number;
  acct: string;
}

declare module '../../Sim' {
  interface Sim {
    taxes: TaxState;
    taxVisit: TaxVisit | null;
    /** The officer waits for the tax card's answer. */
    taxAsk: boolean;
    owes: OweEntry[];
    /** Waives this share of the first period's taxes (a new game after a closed business). */
    relieveFirstTaxes(share: number): void;
  }
  namespace Sim {
    const TAX_PERIOD: number;
    /** Day pay (k) of a worker from which personal income tax is forecast. */
    const PIT_FLOOR: number;
    /** Late fee per day beyond the grace. */
    const LATE_RATE: number;
    /** Days after the due day at which reminder stages 1..4 begin. */
    const TAX_REMIND: readonly number[];
  }
}

simStatics({ TAX_PERIOD: 30, PIT_FLOOR: 2000, LATE_RATE: 0.0003, TAX_REMIND: Object.freeze([0, 3, 6, 8]) });

simFields(() => ({
  taxes: { due: null, dueDay: 0, paid: 0, history: [] },
  taxVisit: null,
  taxAsk: false,
  owes: [],
}));

simMethods({
  relieveFirstTaxes(share: number): void {
    this.taxes.relief = share;
  },
});
export type { TaxOutlook } from './rules';
