// The story director and the day's story money. Their bodies come with the
// social life; until then no story is staged and no story money moves.

import { simFields, simMethods } from '../extendSim';

export interface StoryState {
  cast: Record<string, Record<string, number>>;
  seen: Record<string, number>;
  notes: Record<string, string[]>;
  flags: string[];
  lastStage: number;
  tried: Record<string, number>;
  doors: Record<string, string>;
  ended: Record<string, string>;
}

export interface StoryDirector {
  update(dt: number, busy: boolean): void;
  onServed(personId: number): void;
}

export function newStoryState(): StoryState {
  return { cast: {}, seen: {}, notes: {}, flags: [], lastStage: -99, tried: {}, doors: {}, ended: {} };
}

declare module '../Sim' {
  interface Sim {
    story: StoryState;
    storyChoice: unknown;
    storyDir: StoryDirector | null;
    storySay: unknown[];
    storyVisit: unknown;
    storyVisitAt: number;
    /** Rent share of a house the player bought into, paid each morning. */
    rentShare: number;
    planRaidQuiet: number;
    readonly director: StoryDirector;
    flushStorySay(): void;
    storyDayStart(): void;
    storyDayEnd(): void;
  }
}

const idleDirector: StoryDirector = { update: () => {}, onServed: () => {} };

simFields(() => ({
  story: newStoryState(),
  storyChoice: null,
  storyDir: null,
  storySay: [],
  storyVisit: null,
  storyVisitAt: -999,
  rentShare: 0,
  planRaidQuiet: 0,
}));

simMethods({
  get director(): StoryDirector {
    return idleDirector;
  },
  flushStorySay(): void {},
  storyDayStart(): void {},
  storyDayEnd(): void {},
});
