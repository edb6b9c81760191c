// Loans and rotating credit among neighbours: each loan falls due on its day
// and is then lost, queued for the borrower's repayment visit, or paid in.

import { callName } from '../../content';
import { formatK } from '../../shared';
import { capitalise } from '../talk/fillLine';
import type { Sim } from '../Sim';
import { simFields, simMethods } from '../extendSim';
import { loanTexts as T } from './visits/texts';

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
    /** Settles the loans due today: lost, queued for a visit, or paid in. */
    collectLoans(): void;
    /** Money lent comes back: the principal against the receivables, anything above as income. */
    bookRepayment(text: string, amount: number, principal: number): void;
  }
}

/** Borrowers come back between 8:30 and 16:30. */
const REPAY_FROM = 8.5;
const REPAY_SPAN = 8;
export const RECEIVABLES = '138';
const LOSS = '811';

simFields(() => ({ loans: [], layerDone: [], repayQueue: [] }));

function borrowerName(sim: Sim, rid: number | undefined): string | null {
  const r = rid === undefined ? null : sim.resident(rid);
  return r ? callName(r) : null;
}

function loseLoan(sim: Sim, loan: Loan): void {
  const name = borrowerName(sim, loan.rid);
  const principal = formatK(loan.principal);
  sim.adjust(LOSS, RECEIVABLES, 'loanLost', name ? T.lostBooking(name) : T.huiBooking(loan.text), loan.principal);
  sim.emit('game', 'secretDone', 0, { story: 'loan', text: name ? T.dodged(capitalise(name), principal) : T.huiBust });
  if (name && loan.rid !== undefined) sim.soc.note(loan.rid, T.lostNote(principal), sim.day);
}

simMethods({
  collectLoans(): void {
    const due = this.loans.filter((loan) => loan.due <= this.day);
    this.loans = this.loans.filter((loan) => loan.due > this.day);
    for (const loan of due) {
      if (loan.risk !== undefined && this.rand() < loan.risk) {
        loseLoan(this, loan);
      } else if (loan.rid !== undefined) {
        const at = REPAY_FROM + REPAY_SPAN * this.rand();
        this.repayQueue.push({ rid: loan.rid, amount: loan.amount, principal: loan.principal, text: loan.text, at });
      } else {
        this.bookRepayment(loan.text, loan.amount, loan.principal);
        this.socialGain('loan', loan.amount - loan.principal);
        this.emit('game', 'secretDone', 0, { story: 'loan', text: T.paidIn(loan.text, loan.amount) });
      }
    }
  },

  bookRepayment(text: string, amount: number, principal: number): void {
    this.receive('loanBack', T.principal(text), Math.min(principal, amount), { account: RECEIVABLES });
    if (amount > principal) this.receive('story', T.interest(text), amount - principal);
  },
});
