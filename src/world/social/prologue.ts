// The prologue of a new game; its steps come with the social life.

import { simFields, simMethods } from '../extendSim';

/** A running prologue: its variant, the beats played, and the money it cost. */
export interface Prologue {
  id: string;
  fired: number;
  collapsed: boolean;
  /** Owed because of the prologue (k). */
  debt: number;
  /** Spent by its decisions (k). */
  spent: number;
}

declare module '../Sim' {
  interface Sim {
    /** Non-null while the prologue runs. */
    prologue: Prologue | null;
    /** Seconds since the collapse. */
    proT: number;
    /** The beat waiting for an answer, and the seconds it has waited. */
    proAsk: { i: number; t: number } | null;
    proTold: boolean;
    bankruptShown: boolean;
    updatePrologue(dt: number): void;
  }
}

simFields(() => ({ prologue: null, proT: 0, proAsk: null, proTold: false, bankruptShown: false }));

simMethods({
  updatePrologue(): void {},
});
