// Who can speak a line: a street person, the hero or a staff member.

import type { Hero, Person, Worker } from '../records';

export type Speaker = Person | Hero | Worker;

/** The hero is the one speaker without an id. */
export function isHero(who: Speaker | null | undefined): who is Hero {
  return who != null && !('id' in who);
}

/** A street person (people carry a numeric id; staff ids are texts). */
export function isPerson(who: Speaker | null | undefined): who is Person {
  return who != null && 'id' in who && typeof who.id === 'number';
}

/** The resident id a speaker carries, or 0 when none. */
export function ridOf(who: Speaker | null | undefined): number {
  if (!who || isHero(who)) return 0;
  return typeof who.rid === 'number' && who.rid > 0 ? who.rid : 0;
}
