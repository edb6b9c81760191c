// Loans and rotating credit among neighbours; settling them comes with the
// social life.

import { simFields, simMethods } from '../extendSim';

/** Money the player lent: `amount` comes back on day `due` unless the `risk` draw loses it. */
export interface Loan {
  due: number;
  amount: number;
  principal: number;
  /** How the repayment is named in the books and messages. */
  text: string;
  risk?: number;
  /** The borrower, who brings it back in person. */
  rid?: number;
}

/** A repayment visit due at `at` (hour of the day). */
export interface Repayment {
  rid: number;
  amount: number;
  principal: number;
  text: string;
  at: number;
}

declare module '../Sim' {
  interface Sim {
    loans: Loan[];
    /** Secret layers whose reward was paid. */
    layerDone: number[];
    repayQueue: Repayment[];
    collectLoans(): void;
  }
}

simFields(() => ({ loans: [], layerDone: [], repayQueue: [] }));

simMethods({
  collectLoans(): void {},
});
