// Food-safety inspections of the food stalls at tier 3 and up: a rumour
// three days ahead, then the ward's inspectors, who fine a business without
// the food-safety certificate and come back sooner each time; the third
// violation ends the game.

import { simFields, simStatics } from '../../extendSim';
import './plan';
import './penalty';
import './visit';

export interface InspectPlan {
  /** Day from which the inspectors may come. */
  next: number;
  /** Violations fined so far. */
  strikes: number;
  /** Day of the last visit. */
  visit?: number;
}

export interface InspectVisit {
  /** The health officer, then the market-control officer. */
  pid: number[];
  slot: number;
  sub: number;
  st: number;
  fine: number;
  /** Number of this violation. */
  strike: number;
}

export interface InspectTuning {
  first: number;
  gaps: readonly number[];
  fixed: readonly number[];
  pct: readonly number[];
}

declare module '../../Sim' {
  interface Sim {
    inspect: InspectPlan | null;
    inspectVisit: InspectVisit | null;
    /** The food-safety certificate was earned. */
    attpDone: boolean;
  }
  namespace Sim {
    const INSPECT: Readonly<InspectTuning>;
  }
}

simStatics({
  INSPECT: Object.freeze({
    first: 3,
    gaps: Object.freeze([2, 1]),
    fixed: Object.freeze([300, 600, 1000]),
    pct: Object.freeze([0.05, 0.1, 0.2]),
  }),
});

simFields(() => ({ inspect: null, inspectVisit: null, attpDone: false }));
