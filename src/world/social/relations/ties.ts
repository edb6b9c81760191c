// Ties carried from an old game into a new one: the town's memory, the
// relationship book, the deal clues and the stories, as one plain record.

import { simMethods } from '../../extendSim';
import { loadTownMemory, overlay, type SavedTown } from '../../save';
import { newStoryState, type StoryState } from '../story';
import { newSocialState, type SocialState } from './RelationshipBook';

/** What a new game takes over from an old one; each part is optional. */
export interface Ties {
  town?: Partial<SavedTown>;
  social?: SocialState;
  clues?: Record<number, number>;
  story?: StoryState;
}

declare module '../../Sim' {
  interface Sim {
    /** A copy of what a new game may take over from this one. */
    keepTies(): Ties;
    /** Takes over the parts of old ties that are present. */
    applyTies(ties: Ties): void;
  }
}

function copy<T>(value: T): T {
  return JSON.parse(JSON.stringify(value)) as T;
}

simMethods({
  keepTies(): Ties {
    return copy({
      town: this.trimmedTownMem(),
      social: this.soc.trimmed(),
      clues: this.deals.clues,
      story: this.story,
    });
  },

  applyTies(ties: Ties): void {
    if (ties.town) loadTownMemory(this, { mem: ties.town.mem ?? {}, bonds: ties.town.bonds ?? {} });
    if (ties.social) this.social = overlay(newSocialState(), copy(ties.social));
    if (ties.clues) this.deals.clues = copy(ties.clues);
    if (ties.story) this.story = overlay(newStoryState(), copy(ties.story));
  },
});
