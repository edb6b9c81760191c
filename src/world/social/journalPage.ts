// What the residents' Journal page and its badges read of the world.

import { simFields } from '../extendSim';

export type JournalTab = 'family' | 'links' | 'people' | 'stories' | 'achievements';

/** A tab's news: the people it is about, and when it was last marked. */
export interface JournalNews {
  ids: Set<number>;
  at: number;
}

declare module '../Sim' {
  interface Sim {
    /** The person whose card opens at the Journal's next drawing. */
    journalFocus: number | null;
    /** An x the street view should scroll to, asked by the Journal page. */
    focusReq: number | null;
    journalNews: Map<JournalTab, JournalNews>;
  }
}

simFields(() => ({ journalFocus: null, focusReq: null, journalNews: new Map<JournalTab, JournalNews>() }));
