// Working on relationships directly, once a day per person and kind:
// inviting an acquaintance, treating them to a drink, asking after their
// family; the same treats and visits in bulk through a member of staff.

import { simFields, simStatics } from '../../extendSim';
import './contact';
import './errands';

/** What the player does for one person from the Journal. */
export type ContactKind = 'invite' | 'treat' | 'family';
/** What a member of staff does for many. */
export type ErrandKind = 'treat' | 'family';

/** A worker's errand for the player: treating people, or finding a family's members. */
export interface ContactErrand {
  kind: ErrandKind;
  phase: 'go' | 'work' | 'back';
  /** Seconds in the phase, and the seconds of work. */
  t: number;
  dur: number;
  /** The people, how many were done, and how many were reached or found. */
  ids: number[];
  done: number;
  hits: number;
  /** Where the worker walks to. */
  x: number;
}

/** Errands run today, and the world time before which the next may not start. */
export interface BulkState {
  day: number;
  uses: number;
  coolUntil: number;
}

export interface BulkTuning {
  /** People per errand. */
  max: number;
  perDay: number;
  /** Worth of an errand against doing it in person. */
  eff: number;
  /** k per person. */
  cost: Readonly<Record<ErrandKind, number>>;
  /** Seconds of world time per person, and per errand. */
  secsPer: number;
  base: number;
  /** Game hours between errands. */
  coolHours: number;
}

declare module '../../Sim' {
  interface Sim {
    /** "<kind>:<person id>" → the day the contact was made. */
    contactDone: Record<string, number>;
    bulk: BulkState;
  }
  namespace Sim {
    /** Gains made in person count this much more. */
    const MANUAL_BONUS: number;
    const BULK: Readonly<BulkTuning>;
  }
}

simFields(() => ({ contactDone: {}, bulk: { day: 0, uses: 0, coolUntil: 0 } }));

simStatics({
  MANUAL_BONUS: 1.15,
  BULK: Object.freeze({
    max: 30,
    perDay: 3,
    eff: 0.8,
    cost: Object.freeze({ treat: 15, family: 10 }),
    secsPer: 1.5,
    base: 6,
    coolHours: 2,
  }),
});
export type { BulkPlan, BulkProgress } from './errands';
