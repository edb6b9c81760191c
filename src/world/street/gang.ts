// Gang extortion and the gang fight. The operations get their bodies with
// the street events; until then no gang comes.

import { simFields, simMethods } from '../extendSim';

export interface GangState {
  paid: number;
  refused: number;
  lastDay: number;
  /** Hour the gang comes today, −1 when it does not. */
  todayAt: number;
}

export interface Incident {
  kind: 'extortion';
  amount: number;
  gangIds: number[];
}

declare module '../Sim' {
  interface Sim {
    gang: GangState;
    incident: Incident | null;
    gangFight: unknown;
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

simMethods({
  scheduleGang(): void {},
  spawnGang(): void {},
});
