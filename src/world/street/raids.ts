// Sidewalk raids. The operations get their bodies with the street events;
// until then no raid is planned.

import { simFields, simMethods } from '../extendSim';

export interface RaidPlan {
  day: number;
  /** Hour of the raid. */
  at: number;
  warned: boolean;
}

export interface Raid {
  phase: string;
  /** Lots whose gear is being hauled away. */
  slots: number[];
  truck: number | null;
  [more: string]: unknown;
}

declare module '../Sim' {
  interface Sim {
    raidPlan: RaidPlan | null;
    /** The HUD shows the raid warning while this is set. */
    raidWarn: boolean;
    raid: Raid | null;
    /** Hour at which the lots unpack after a raid, −1 when none. */
    unpackLater: number;
    planRaid(): void;
    startRaid(): void;
    updateRaid(dt: number): void;
  }
}

simFields(() => ({ raidPlan: null, raidWarn: false, raid: null, unpackLater: -1 }));

simMethods({
  planRaid(): void {},
  startRaid(): void {},
  updateRaid(): void {},
});
