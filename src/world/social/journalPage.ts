// What the residents' Journal page and its badges read of the world.

import { simFields } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    journalFocus: unknown;
    /** A request from the Journal page to move the camera. */
    focusReq: unknown;
    journalNews: Map<string, number>;
  }
}

simFields(() => ({ journalFocus: null, focusReq: null, journalNews: new Map<string, number>() }));
