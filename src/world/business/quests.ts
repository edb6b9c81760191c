// Quest completion, judged every step. Its body comes with the street
// trade; until then no quest completes.

import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    updateQuests(): void;
  }
}

simMethods({
  updateQuests(): void {},
});
