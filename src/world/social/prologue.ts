// The prologue of a new game; its steps come with the social life.

import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    /** Non-null while the prologue runs. */
    prologue: Record<string, unknown> | null;
    proT: number;
    proAsk: unknown;
    proTold: boolean;
    bankruptShown: boolean;
    updatePrologue(dt: number): void;
  }
}

simFields(() => ({ prologue: null, proT: 0, proAsk: null, proTold: false, bankruptShown: false }));

simMethods({
  updatePrologue(): void {},
});
