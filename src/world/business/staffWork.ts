// Staff at work: serving, chores and the targets they claim. The operations
// get their bodies with the staff; until then they leave the world unchanged.

import { simFields, simMethods } from '../extendSim';
import type { Person } from '../records';

declare module '../Sim' {
  interface Sim {
    /** Counter zones of the lots (transient). */
    zoneCache: unknown;
    updateWorkers(dt: number): void;
    /** Sends workers whose serving target vanished back to their posts. */
    guardTargets(dt: number): void;
    /** A worker or the hero is serving this ticket buyer. */
    claimed(person: Person): boolean;
  }
}

simFields(() => ({ zoneCache: null }));

simMethods({
  updateWorkers(): void {},
  guardTargets(): void {},
  claimed(): boolean {
    // Until staff serve, no buyer is ever let go by this test.
    return true;
  },
});
