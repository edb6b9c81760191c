// Taxes and the tax officer's visit. The operations get their bodies with
// the obligations; until then they leave the world unchanged.

import { simFields, simMethods } from '../extendSim';

export interface TaxDue {
  vat: number;
  cit: number;
  pit: number;
  [more: string]: unknown;
}

export interface TaxState {
  due: TaxDue | null;
  /** Day the due taxes became due. */
  dueDay: number;
  paid: number;
  history: unknown[];
}

declare module '../Sim' {
  interface Sim {
    taxes: TaxState;
    taxVisit: { stage: number; sub: number; answer?: string; [more: string]: unknown } | null;
    taxAsk: boolean;
    /** Other amounts the business owes (fines not yet paid). */
    owes: unknown[];
    updateTaxVisit(dt: number): void;
    /** Makes the period's taxes due at the start of a day. */
    taxPeriod(): void;
  }
}

simFields(() => ({ taxes: { due: null, dueDay: 0, paid: 0, history: [] }, taxVisit: null, taxAsk: false, owes: [] }));

simMethods({
  updateTaxVisit(): void {},
  taxPeriod(): void {},
});
