// What a long scripted run of the business checks as it goes: the books
// against the world without a single correction, the other payables against
// the debts the world holds, and every close leaving the temporary accounts
// at zero.

import { accountBalance, checkBooks, type Sim } from '../../index';
import { setHour } from '../../__tests__';

/** Revenue, expense and result accounts, which the day's close empties. */
const TEMPORARY = ['511', '632', '6421', '6422', '711', '811', '821', '911'];

export interface BookWatch {
  /** All found wrong so far, each with its day and moment. */
  problems: string[];
  check(when: string): void;
  /** Closes the day, then checks it. */
  closeDay(): void;
}

/** `dues` is what the world holds as other payables, for account 3388 to match. */
export function watchBooks(sim: Sim, dues: () => number): BookWatch {
  const problems: string[] = [];
  const check = (when: string) => {
    const found = [...checkBooks(sim.books, sim.ledger, sim), ...(sim.coins < 0 ? [`cash ${sim.coins} below zero`] : [])];
    const owed = dues();
    const held = accountBalance(sim.books, '3388');
    if (Math.abs(held - owed) > 1e-6) found.push(`3388 holds ${held}, the debts are ${owed}`);
    const corrections = sim.reconcileBooks();
    if (corrections > 0) found.push(`${corrections} corrections`);
    problems.push(...found.map((p) => `day ${sim.day} ${when}: ${p}`));
  };
  const closeDay = () => {
    sim.phase = 'closing';
    setHour(sim, 22);
    sim.endDay();
    for (const account of TEMPORARY) {
      const left = sim.books.bal[account] ?? 0;
      if (Math.abs(left) > 1e-6) problems.push(`day ${sim.day}: ${account} left at ${left}`);
    }
    check('after the close');
  };
  return { problems, check, closeDay };
}
