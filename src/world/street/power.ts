// The power cut and the power-line job; its steps come with the street events.

import { simFields, simMethods } from '../extendSim';
import { registerStates } from '../streetLife/personStates';

export interface PowerJob {
  outage: { x0: number; x1: number } | null;
  truck: number | null;
  [more: string]: unknown;
}

declare module '../Sim' {
  interface Sim {
    /** Hour of today's power job, −1 when none. */
    powerAt: number;
    powerDone: number[];
    powerJob: PowerJob | null;
    /** Starts a power-line job with its outage. */
    startPowerJob(): void;
    updatePowerJob(dt: number): void;
  }
}

simFields(() => ({ powerAt: 10.5, powerDone: [], powerJob: null }));

simMethods({
  startPowerJob(): void {},
  updatePowerJob(): void {},
});

// The power job's people on the pole and at the guard post: their scenes move
// them, the people step leaves them be.
registerStates({
  climbing: () => {},
  repairing: () => {},
  guarding: () => {},
});
