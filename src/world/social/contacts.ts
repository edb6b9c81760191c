// Contacts and staff errands; their steps come with the social life.

import { simFields } from '../extendSim';

/** A worker's errand for the player: treating people, or finding a family's members. */
export interface ContactErrand {
  kind: 'treat' | 'family';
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

/** The occupations: each resident's job, and the holders of each street job in the order they were picked. */
export interface JobBook {
  job: Record<number, string>;
  pool: Record<string, number[]>;
}

declare module '../Sim' {
  interface Sim {
    contactDone: Record<string, number>;
    jobBook: JobBook | null;
  }
}

simFields(() => ({ contactDone: {}, jobBook: null }));
