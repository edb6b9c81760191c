// The cut-scene record the world holds; the secrets build and finish them (./secretLife).

import { simFields } from '../extendSim';
import type { Look } from '../records';
import type { Witness } from './secrets';

/** A cast member of a cut-scene; the hero's entry carries `hero`. */
export interface CutsceneActor {
  /** Null for a missing resident and for the hero. */
  rid: number | null;
  name: string;
  look: Look;
  hero?: boolean;
}

export interface CutsceneLine {
  /** Index into the actors. */
  who: number;
  text: string;
  /** Seconds from the start. */
  at: number;
  pose: string;
}

/** A decision offered at the end of a cut-scene. */
export interface CutsceneChoice {
  id: string;
  label: string;
  detail: string;
  cost: number;
  value: string;
}

export interface Cutscene {
  /** This showing: secret id, clue or action id, day and minute; the player rebuilds its stage when it changes. */
  key?: string;
  /** The secret, or "bankrupt". */
  sid?: string;
  clue?: string;
  action?: string;
  /** The backdrop: back, night, cafe, home, market, temple, bedroom, park, office; anything else is the street. */
  place?: string;
  night?: boolean;
  actors?: CutsceneActor[];
  lines: CutsceneLine[];
  /** Seconds of the scripted part. */
  dur: number;
  /** Seconds the world has kept it. */
  t: number;
  /** The relative who tells the clue. */
  kin?: number;
  witness?: Witness;
  choice?: CutsceneChoice[];
}

declare module '../Sim' {
  interface Sim {
    cutscene: Cutscene | null;
    decisionAt: number;
    /** Ends the cut-scene showing (only the one with that key, when given) and brings what it told or did. */
    finishCutscene(key?: string): void;
  }
}

simFields(() => ({ cutscene: null, decisionAt: -999 }));
