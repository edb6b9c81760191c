// What relationships were worth today: money earned or saved thanks to
// knowing people, by cause, kept on the day's record.

import { roundHalfUp } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { DayStats, Person } from '../../records';
import { ridOf } from '../../residents/speakers';

/** Causes: guests brought by ties, savings, gifts, loan interest, rent shares. */
export type SocialCause = 'guests' | 'save' | 'gift' | 'loan' | 'rent';

declare module '../../Sim' {
  interface Sim {
    /** Adds a positive amount to today's social-money tally. */
    socialGain(cause: SocialCause, amount: number): void;
    /** A day's tally, summed to whole k (0 without one). */
    socialTotal(day?: DayStats | null): number;
    /** Reports a sale: it counts when the buyer was sent by a tie or was introduced. */
    socialSale(person: Person, amount: number): void;
  }
}

function tenth(value: number): number {
  return roundHalfUp(value * 10) / 10;
}

simMethods({
  socialGain(cause: SocialCause, amount: number): void {
    if (!(amount > 0)) return;
    const tally = (this.today.social ??= {});
    tally[cause] = tenth((tally[cause] ?? 0) + amount);
  },

  socialTotal(day?: DayStats | null): number {
    const tally = (day === undefined ? this.today : day)?.social;
    if (!tally) return 0;
    return roundHalfUp(Object.values(tally).reduce((sum, v) => sum + v, 0));
  },

  socialSale(person: Person, amount: number): void {
    const rid = ridOf(person);
    const introduced = rid > 0 && this.soc.get(rid)?.by !== undefined;
    if (this.socialGuests.has(person.id) || introduced) this.socialGain('guests', amount);
  },
});
