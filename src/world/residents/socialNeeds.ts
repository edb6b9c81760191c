// What the residents and their talk ask of the social life: circle people,
// the stage of a visit and the clues of a property deal. These get
// their bodies with the social life; until then there are no circle people
// and no visit on stage.

import type { AgeGroup, Resident } from '../../content';
import { simMethods } from '../extendSim';
import type { Person } from '../records';
import type { Speaker } from './speakers';

export interface CircleBook {
  /** The generated circle people, ids from 2501 on. */
  people: Resident[];
}

declare module '../Sim' {
  interface Sim {
    readonly circles: CircleBook;
    /** A circle person of that age not in use, chosen by weight, or null. */
    circleVisitor(age: AgeGroup, inUse: ReadonlySet<number>): Resident | null;
    /** A staged visit within reach of x keeps this person quiet. */
    hushed(x: number, personId?: number): boolean;
    /** The scene on stage forbids this line now. */
    sceneMute(who: Speaker, key: string): boolean;
    /** Tells the running property deal that this person was served. */
    dealClue(person: Person): void;
  }
}

const noCircles: CircleBook = { people: [] };

simMethods({
  get circles(): CircleBook {
    return noCircles;
  },
  circleVisitor(): Resident | null {
    return null;
  },
  hushed(): boolean {
    return false;
  },
  sceneMute(): boolean {
    return false;
  },
  dealClue(): void {},
});
