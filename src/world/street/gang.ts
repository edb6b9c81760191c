// The records of gang extortion and the gang fight; the visit, the answer
// and the fight are in extortion/.

import { simFields } from '../extendSim';
import { laterHeroFields } from '../hero/heroFields';

export interface GangState {
  paid: number;
  refused: number;
  lastDay: number;
  /** Hour the gang comes today, −1 when it does not. */
  todayAt: number;
}

/** The fight after the player called the police on the gang. */
export interface GangFight {
  phase: 'call' | 'fight' | 'police' | 'load' | 'leave';
  t: number;
  gang: number[];
  /** A sweeper who helps. */
  sweeper: number | null;
  truck: number | null;
  cops: number[];
  /** The hero's x at the start. */
  x: number;
  boarded: number[];
  /** The street has fled. */
  fled: boolean;
}

export interface Incident {
  kind: 'extortion';
  amount: number;
  gangIds: number[];
}

declare module '../records' {
  interface Hero {
    /** Where the hero's fist lands in the gang fight. */
    punch?: { x: number; y: number } | null;
  }
  interface Poses {
    /** Fighting back. */
    brawl: true;
  }
}

laterHeroFields.register(['punch']);

declare module '../Sim' {
  interface Sim {
    gang: GangState;
    incident: Incident | null;
    gangFight: GangFight | null;
    /** Clock time until which customers stay away after a scare. */
    scaredUntil: number;
    scheduleGang(): void;
    spawnGang(): void;
  }
}

simFields(() => ({
  gang: { paid: 0, refused: 0, lastDay: 0, todayAt: -1 },
  incident: null,
  gangFight: null,
  scaredUntil: -1,
}));
