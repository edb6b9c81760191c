// Planned street scenes: street football, the crash into a stall and the
// brawl, with their claims. Football, crash and brawl get their bodies with
// the street events; until then none is planned or played. The big-scene step
// already runs the one scene the business starts itself: the sell-off of a
// stall, and the wages settled after it.

import { simFields, simMethods } from '../extendSim';

export interface CrashClaim {
  /** Day of the ward's verdict. */
  due: number;
  driver: string;
  amount: number;
}

declare module '../Sim' {
  interface Sim {
    football: Record<string, unknown> | null;
    brawl: { phase: string; x: number; y: number; duty: unknown; [more: string]: unknown } | null;
    crash: { phase: string; duty: unknown; driver: unknown; [more: string]: unknown } | null;
    sceneAt: { football: number; brawl: number; crash: number };
    lastCrashStyle: string | null;
    crashClaims: CrashClaim[];
    sceneCount: { football: number; brawl: number; crash: number };
    lastBrawlAt: number;
    /** Plans today's street football, crash and brawl hours. */
    planScenes(): void;
    updateScenes(dt: number): void;
    /** Replans the noodle cart and the street events for the rest of the day. */
    planDayRest(): void;
    /** Settles the crash claims due today. */
    crashVerdicts(): void;
  }
}

simFields(() => ({
  football: null,
  brawl: null,
  crash: null,
  sceneAt: { football: -1, brawl: -1, crash: -1 },
  lastCrashStyle: null,
  crashClaims: [],
  sceneCount: { football: 0, brawl: 0, crash: 0 },
  lastBrawlAt: -99,
}));

simMethods({
  planScenes(): void {},
  updateScenes(dt: number): void {
    this.guardLiquidation();
    this.updateLiquidation(dt);
    this.settleLiqWages();
  },
  planDayRest(): void {},
  crashVerdicts(): void {},
});
