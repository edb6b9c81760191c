// The script of one course as the classroom plays it, and its lessons.

import type { Look } from '../../shared';

export type ClassMood = 'calm' | 'happy' | 'laugh' | 'sad' | 'surprised' | 'angry';

export interface Lesson {
  title: string;
  /** The question the teacher writes on the board. */
  q: string;
  /** Two lines the teacher says. */
  talk: readonly [string, string];
  /** The lesson card's picture. */
  img?: string;
  /** Key points shown on the lesson card. */
  points?: readonly string[];
  /** Legal references shown on the lesson card. */
  source?: string;
  /** A classmate is called to answer with this. */
  answer?: string;
  /** The player is called to show how it is done. */
  demo?: 'wash';
}

export interface Classmate {
  name: string;
  look: Look;
}

export interface ClassDef {
  id: 'ketoan' | 'attp';
  room: 'classroom' | 'clinic';
  /** Over the board. */
  brand: string;
  board: readonly [string, string];
  teacher: Classmate;
  /** Seated with the player, in seat order. */
  classmates: readonly Classmate[];
  whisper: readonly string[];
  bored: readonly string[];
  /** [a classmate's question, the teacher's answer]. */
  qa: ReadonlyArray<readonly [string, string]>;
  opening: string;
  scold: readonly string[];
  praise: readonly string[];
  /** A calm teacher who slams no desk; a classmate nudges instead of the chalk. */
  official: boolean;
  slam: readonly string[];
  /** [the teacher's cautionary story, three reactions of the class]. */
  shock: ReadonlyArray<readonly [string, readonly [string, string, string]]>;
  chalkHit: readonly string[];
  chalkLine: readonly string[];
  /** The player's line when a lesson card is closed, if any. */
  react(lesson: number, story: string | null): readonly [string, ClassMood] | null;
  ceremony: string;
  heroThanks: string;
  teacherFinal: string;
}
