// The records of the hand-written stories and the world fields that hold
// their progress; the director that plays them is in ./stories.

import { simFields } from '../extendSim';
import type { StoryDirector } from './stories';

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

/** A role of a story and what the resident cast for it must be. */
export interface StoryRole {
  name: string;
  /** For the author; the director never shows it. */
  about?: string;
  female?: boolean;
  age?: 'kid' | 'adult' | 'elder';
  /** Talkativeness at least 0.65. */
  talkative?: boolean;
  /** Has a home on the street. */
  street?: boolean;
  /** The home holds this neighbour shop. */
  shop?: string;
  /** Lives in this role's home. */
  sameHome?: string;
  /** Has a home of its own in the same block as this role's. */
  nextDoor?: string;
  /** [other role, relation]: residents standing in that relation to the other are preferred. */
  rel?: [string, string];
}

/** A hand-written story: its roles and its beats in playing order of preference. */
export interface StoryDef {
  id: string;
  title: string;
  teaser: string;
  roles: StoryRole[];
  beats: StoryBeat[];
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
