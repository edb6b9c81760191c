// Loans and rotating credit among neighbours; settling them comes with the
// social life.

import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    loans: unknown[];
    layerDone: string[];
    repayQueue: unknown[];
    collectLoans(): void;
  }
}

simFields(() => ({ loans: [], layerDone: [], repayQueue: [] }));

simMethods({
  collectLoans(): void {},
});
