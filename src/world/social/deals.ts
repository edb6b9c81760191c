// Property deals with the neighbours; their steps come with the social life.

import { simFields, simMethods } from '../extendSim';

/** What a deal is for: building on lot `slot`, or upgrading it to `tier`. */
export interface DealTarget {
  kind: 'upgrade' | 'build';
  slot: number;
  tier: number;
  stallId?: string;
}

export interface DealsState {
  /** Deals closed; −1 until counted. */
  done: number;
  /** The first day a new meeting may be asked. */
  next: number;
  /** Clue level 0..3 by resident id. */
  clues: Record<number, number>;
  /** The key of the target pursued, empty when none. */
  focus: string;
  /** A meeting asked for, due at `at` (day × 24 + hour). */
  request: { key: string; target: DealTarget; at: number } | null;
}

export interface DealVisit {
  target: DealTarget;
  /** The deal people and their persons on the street. */
  rids: number[];
  personIds: number[];
  phase: 'coming' | 'talk' | 'offer' | 'handshake' | 'leaving';
  t: number;
  age: number;
  meetX: number;
  meetY: number;
  options: string[];
  home: boolean;
  /** The introducer's resident id. */
  intro?: number;
  pick?: string;
  exitX: number;
}

/** The deal people of each lot, worked out once per step. */
export interface DealMemo {
  at: number;
  /** Owner and co-owners by lot. */
  people: Map<number, number[]>;
  /** Residents who can give a clue, by lot. */
  leads: Map<number, number[]>;
}

declare module '../Sim' {
  interface Sim {
    deals: DealsState;
    dealVisit: DealVisit | null;
    dealCard: boolean;
    dealMeetT: number;
    dealLastMeet: number;
    dealGuest: { pid: number; rid: number; greeted: boolean } | null;
    dealMemo: DealMemo;
    updateDeals(dt: number): void;
  }
}

simFields(() => ({
  deals: { done: -1, next: 0, clues: {}, focus: '', request: null },
  dealVisit: null,
  dealCard: false,
  dealMeetT: 0,
  dealLastMeet: -99,
  dealGuest: null,
  dealMemo: { at: -1, people: new Map<number, number[]>(), leads: new Map<number, number[]>() },
}));

simMethods({
  updateDeals(): void {},
});
