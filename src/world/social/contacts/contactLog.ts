// The day's contacts, one of each kind per person, and what a family
// question may still reveal; shared by the player's own contacts and the
// staff's errands.

import type { Resident } from '../../../content';
import type { Sim } from '../../Sim';
import { contactTexts } from './texts';

/** A treat is worth these favour points, a family question these talk points, before the in-person bonus. */
export const TREAT_POINTS = 5;
export const FAMILY_TALK_POINTS = 2;
/** Family is talked about from this tier. */
export const FAMILY_TIER = 2;

function key(kind: string, id: number): string {
  return `${kind}:${id}`;
}

export function contactedWith(sim: Sim, kind: string, id: number): boolean {
  return sim.contactDone[key(kind, id)] === sim.day;
}

export function recordContact(sim: Sim, kind: string, id: number): void {
  sim.contactDone[key(kind, id)] = sim.day;
}

/** The person's family members the player does not know yet. */
export function unknownFamily(sim: Sim, id: number, known: ReadonlySet<number>): Resident[] {
  return sim.familyOf(id).filter((m) => !known.has(m.id));
}

/** A family member comes to light: introduced by the person, who talked, and the pair's link known. */
export function revealMember(sim: Sim, id: number, member: number, talk: number): void {
  const soc = sim.soc;
  soc.introduce(id, member, sim.day);
  soc.gain(id, 'talk', talk, sim.day);
  soc.discover(id, member, sim.kin.pair(id, member) ?? contactTexts.sameHouse);
}
