// The power cut and the power-line job: its record (the job is in power/).

import { simFields } from '../extendSim';
import { registerStates } from '../streetLife/personStates';

/** The power-line job at the pole at x. */
export interface PowerJob {
  x: number;
  truck: number | null;
  /** The workers out of the truck (its driver stays in), held under the job's cast. */
  crew: number[];
  /** 0 until the truck has parked, then seconds since. */
  t: number;
  /** The line was tested. */
  fixed: boolean;
  /** The climber is back down. */
  done: boolean;
  step: 'cut' | 'pull' | 'splice' | 'test' | 'done';
  /** The stretch without power while it is off. */
  outage: { x0: number; x1: number } | null;
  /** The repair time of the last spark. */
  spark: number;
  /** Seconds of repair at the wire; −1 until the climber is up. */
  repair: number;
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

// The power job's people on the pole and at the guard post: their scenes move
// them, the people step leaves them be.
declare module '../records' {
  interface PersonStates {
    climbing: true;
    repairing: true;
    guarding: true;
  }
}

registerStates({
  climbing: () => {},
  repairing: () => {},
  guarding: () => {},
});
