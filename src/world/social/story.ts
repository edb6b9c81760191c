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

/** [role, contact kind, amount] of a relationship change. */
export type TrustChange = [role: string, kind: string, amount: number];

/** What a beat or option needs; every condition given must hold. */
export interface StoryNeed {
  day?: number;
  /** [from hour, to hour). */
  at?: [number, number];
  beats?: string[];
  notBeats?: string[];
  /** [beat, days]: seen at least that many days ago. */
  after?: Array<[string, number]>;
  /** [role, by role]: the role's resident has an introducer (that role's resident when given). */
  introduced?: Array<[string, string?]>;
  flags?: string[];
  notFlags?: string[];
  /** [role, minimum relationship tier]. */
  tier?: Array<[string, number]>;
}

export interface StoryOption {
  id: string;
  label: string;
  detail?: string;
  need?: StoryNeed;
  trust?: TrustChange[];
  flag?: string;
  money?: number;
  note?: string;
  ends?: boolean;
}

export interface StoryBeat {
  id: string;
  kind: 'customer' | 'visit' | 'interior' | 'choice';
  actor: string;
  target?: string;
  need?: StoryNeed;
  lines?: string[];
  note?: string;
  trust?: TrustChange[];
  /** [role a, role b, label]. */
  edge?: [string, string, string];
  flag?: string;
  money?: number;
  ends?: boolean;
  /** [from role, to role]. */
  intro?: [string, string];
  introduce?: string;
  room?: string;
  spots?: Array<{ id: string; item: string; x: number; y: number; label: string; note: string }>;
  prompt?: string;
  options?: StoryOption[];
}

/** A story choice waiting for the player's answer. */
export interface StoryChoice {
  story: string;
  beat: StoryBeat;
  options: StoryOption[];
}

/** A story line due at `at` (elapsed seconds), said by a person or the hero. */
export interface StoryLine {
  at: number;
  who: number | 'hero';
  text: string;
}

/** A teller's visit for a secret; one at a time. */
export interface StoryVisit {
  pid: number;
  rid: number;
  sid: string;
  at: number;
}

export interface StoryDirector {
  update(dt: number, busy: boolean): void;
  onServed(personId: number): void;
  /** An invited resident is on the way: a customer beat of theirs may play when they are served. */
  pull(rid: number, personId: number): void;
}

export function newStoryState(): StoryState {
  return { cast: {}, seen: {}, notes: {}, flags: [], lastStage: -99, tried: {}, doors: {}, ended: {} };
}

declare module '../Sim' {
  interface Sim {
    story: StoryState;
    storyChoice: StoryChoice | null;
    storyDir: StoryDirector | null;
    storySay: StoryLine[];
    storyVisit: StoryVisit | null;
    storyVisitAt: number;
    /** Rent share of a house the player bought into, paid each morning. */
    rentShare: number;
    planRaidQuiet: number;
    readonly director: StoryDirector;
    flushStorySay(): void;
    /** The social life's morning: rent share counted, guests forgotten, today's offer planned. */
    storyDayStart(): void;
    /** The social life's evening: the half-wage helper's saving, the day's social money told. */
    storyDayEnd(): void;
  }
}

// Stand-in until the stories land: nothing is staged, and an invitation attaches no beat.
const idleDirector: StoryDirector = { update: () => {}, onServed: () => {}, pull: () => {} };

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
});
