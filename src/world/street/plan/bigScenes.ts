// The brawl and the crash into a stall come with the police
// scenes; until then they start nothing and their steps do nothing.

import { simMethods } from '../../extendSim';

declare module '../../Sim' {
  interface Sim {
    /** Starts a street brawl, or nothing when no place or no fighters fit. */
    startBrawl(): void;
    updateBrawl(dt: number): void;
    /** Starts a crash into a stall, or nothing when no lot or vehicle fits. */
    startCrash(): void;
    updateCrash(dt: number): void;
  }
}

simMethods({
  startBrawl(): void {},
  updateBrawl(): void {},
  startCrash(): void {},
  updateCrash(): void {},
});
