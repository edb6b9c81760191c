// Property deals with the neighbours: from the third tier, and past the first
// two lots, the owners of the building behind a stall must agree.

import { simFields } from '../extendSim';
import './propertyDeals/dealPeople';
import './propertyDeals/dealVisit';
import './propertyDeals/dealClue';
import './propertyDeals/dealRumor';
import './propertyDeals/dealMeet';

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

/** One answer the owners offer on the card. */
export interface DealOption {
  id: 'firm' | 'favor' | 'haggle';
  label: string;
  detail: string;
  price: number;
  /** The acquaintance who puts in a word. */
  helper?: number;
  /** The haggle's odds. */
  odds?: number;
}

/** The answer taken: agreed or not, at what price, through whom, vetoed by whom. */
export interface DealPick {
  id: string;
  ok: boolean;
  price: number;
  helper?: number;
  veto?: number;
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
  options: DealOption[];
  home: boolean;
  /** The introducer's resident id. */
  intro?: number;
  pick?: DealPick;
  exitX: number;
}

declare module '../Sim' {
  interface Sim {
    deals: DealsState;
    dealVisit: DealVisit | null;
    dealCard: boolean;
    dealMeetT: number;
    dealLastMeet: number;
    dealGuest: { pid: number; rid: number; greeted: boolean } | null;
  }
}

simFields(() => ({
  deals: { done: -1, next: 0, clues: {}, focus: '', request: null },
  dealVisit: null,
  dealCard: false,
  dealMeetT: 0,
  dealLastMeet: -99,
  dealGuest: null,
}));
