// The street sweeper. The operation gets its body with the street events;
// until then nobody sweeps.

import { simFields, simMethods } from '../extendSim';
import type { Person } from '../records';

declare module '../Sim' {
  interface Sim {
    /** Hour the sweeper comes today, −1 once sent. */
    sweepAt: number;
    /** Hour the street was swept today, −1 if not. */
    sweptAt: number;
    sweepExtra: number;
    spawnSweeper(): void;
    /** True while the sweeper's jump plays. */
    sweeperKungfu(sweeper: Person, dt: number): boolean;
  }
}

simFields(() => ({ sweepAt: 9, sweptAt: -1, sweepExtra: 0 }));

simMethods({
  spawnSweeper(): void {},
  sweeperKungfu(): boolean {
    return false;
  },
});
