// Life requests and surprise visits; their steps come with the social life.

import { simFields, simMethods } from '../extendSim';

/** A surprise visit: a life request (or a repayment) brought to the stall. */
export interface SurpriseVisit {
  /** The request's id. */
  def: string;
  rid: number;
  pid: number;
  phase: 'coming' | 'talk' | 'ask' | 'give' | 'react' | 'leaving';
  t: number;
  age: number;
  amount: number;
  /** The visitor's line, the hero's reply, the visitor's line. */
  lines: [string, string, string];
  repay?: { amount: number; principal: number; text: string };
  /** The answer chosen. */
  pick?: string;
  /** Money handed over. */
  money?: number;
  exitX: number;
}

declare module '../Sim' {
  interface Sim {
    surpriseAt: number[];
    surpriseVisit: SurpriseVisit | null;
    surpriseCard: boolean;
    /** Residents treated as the player's guests today. */
    socialGuests: Set<number>;
    updateSurprises(dt: number): void;
    planSurprises(): void;
  }
}

simFields(() => ({ surpriseAt: [], surpriseVisit: null, surpriseCard: false, socialGuests: new Set<number>() }));

simMethods({
  updateSurprises(): void {},
  planSurprises(): void {},
});
