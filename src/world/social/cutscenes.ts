// Cut-scenes the world plays; finishing one comes with the social life.

import { simFields, simMethods } from '../extendSim';

export interface Cutscene {
  t: number;
  dur: number;
  lines: unknown[];
  sid?: string;
  key?: string;
  clue?: unknown;
}

declare module '../Sim' {
  interface Sim {
    cutscene: Cutscene | null;
    decisionAt: number;
    /** Ends the running cut-scene and applies its clue. */
    finishCutscene(): void;
  }
}

simFields(() => ({ cutscene: null, decisionAt: -999 }));

simMethods({
  finishCutscene(): void {},
});
