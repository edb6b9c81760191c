// The day's small money leaks; their bodies come with the social life.

import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    /** Some stock spoils overnight now and then. */
    lifeLeaksMorning(): void;
    /** A good day's takings tempt an evening expense now and then. */
    lifeLeaksEvening(): void;
  }
}

simMethods({
  lifeLeaksMorning(): void {},
  lifeLeaksEvening(): void {},
});
