// What the residents and their talk ask of the social life: the stage of a
// visit and the clues of a property deal. These get their bodies with the
// investor's visits and the deals; until then no visit is on stage.

import { simMethods } from '../extendSim';
import type { Person } from '../records';
import type { Speaker } from './speakers';

declare module '../Sim' {
  interface Sim {
    /** A staged visit within reach of x keeps this person quiet. */
    hushed(x: number, personId?: number): boolean;
    /** The scene on stage forbids this line now. */
    sceneMute(who: Speaker, key: string): boolean;
    /** Tells the running property deal that this person was served. */
    dealClue(person: Person): void;
  }
}

simMethods({
  dealClue(): void {},
});
