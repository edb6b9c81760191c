// Social circles; their step comes with the social life.

import type { Resident } from '../../content';
import { simFields, simMethods } from '../extendSim';

/** A circle person's place: circle, depth 1..5 and title, who may introduce him, and how many must. */
export interface CircleMeta {
  rid: number;
  circle: string;
  depth: number;
  title: string;
  sponsors: number[];
  vouch: number;
  mode: 'normal' | 'aloof' | 'rare';
}

/** A hidden tie of a circle person of depth 2 or more (a) to someone else (b). */
export interface CircleTie {
  a: number;
  b: number;
  label: string;
  circle: string;
  depth: number;
}

/** The people of the social circles, made once per game. */
export interface CircleWorld {
  people: Resident[];
  meta: Record<number, CircleMeta>;
  ties: CircleTie[];
  /** Up to 4 residents holding each circle's anchor jobs. */
  anchors: Record<string, number[]>;
}

declare module '../Sim' {
  interface Sim {
    circleWorld: CircleWorld | null;
    circleTimer: number;
    aloofAt: number;
    circleTick(dt: number): void;
  }
}

simFields(() => ({ circleWorld: null, circleTimer: 1, aloofAt: 0 }));

simMethods({
  circleTick(): void {},
});
