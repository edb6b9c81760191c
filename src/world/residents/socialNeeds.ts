// What the residents and their talk ask of the social life: the stage of a
// visit keeps people quiet near it.

import type { Speaker } from './speakers';

declare module '../Sim' {
  interface Sim {
    /** A staged visit within reach of x keeps this person quiet. */
    hushed(x: number, personId?: number): boolean;
    /** The scene on stage forbids this line now. */
    sceneMute(who: Speaker, key: string): boolean;
  }
}
