// Customers of lots that stopped serving give up and leave. The body comes
// with the street events; until then nobody is sent away by it.

import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    checkLostTargets(): void;
  }
}

simMethods({
  checkLostTargets(): void {},
});
