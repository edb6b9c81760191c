// The records of the sidewalk raids; the plan, start, step and answer are
// in raid/.

import { simFields } from '../extendSim';
import { laterPersonFields } from '../core/people';
import { laterSlotFields } from '../business/slotFields';

export interface RaidPlan {
  day: number;
  /** Hour of the raid. */
  at: number;
  warned: boolean;
}

export interface Raid {
  phase: 'arrive' | 'inspect' | 'choice' | 'haul' | 'leave';
  t: number;
  truck: number | null;
  crew: number[];
  /** The fine (k). */
  fine: number;
  /** Lots whose gear is being hauled away. */
  slots: number[];
  /** Neighbour shops whose goods were taken, and how many pieces. */
  neighbors: Array<{ key: string; taken: number }>;
  result?: 'fine' | 'refuse';
}

declare module '../records' {
  interface Slot {
    /** Packed away before a raid. */
    packed?: boolean;
    /** The day until which the raid keeps its tables, and its sign board. */
    seizedUntil?: number;
    standeeSeizedUntil?: number;
  }
  interface Person {
    /** One of the raid's crew. */
    raid?: boolean;
  }
  interface PersonActions {
    photo: true;
  }
}

laterPersonFields('raid');
laterSlotFields.register(['packed', 'seizedUntil', 'standeeSeizedUntil']);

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
