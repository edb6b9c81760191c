// The brawl comes with the police scenes; until then it starts nothing and
// its step does nothing. The crash is in crash/.

import { simMethods } from '../../extendSim';

declare module '../../Sim' {
  interface Sim {
    /** Starts a street brawl, or nothing when no place or no fighters fit. */
    startBrawl(): void;
    updateBrawl(dt: number): void;
    /** Starts a crash into a stall, or nothing when no stall is in view; the driver carries a pillion as asked, else by chance. */
    startCrash(withPillion?: boolean): void;
    updateCrash(dt: number): void;
  }
}

simMethods({
  startBrawl(): void {},
  updateBrawl(): void {},
});
