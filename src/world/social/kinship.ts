// Kinship caches of the residents (rebuilt on demand, never saved).

import { simFields } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    baseKinCache: unknown;
    kinCache: unknown;
  }
}

simFields(() => ({ baseKinCache: null, kinCache: null }));
