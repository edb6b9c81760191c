import { heroLook, type Resident } from '../../content';
import type { Person, Sim } from '../../world';
import type { FaceLook } from '../panels';

/** Tag colours of the choice rows: good, bad, risky and neutral. */
export const tagColours = { good: 0x4e8b46, bad: 0xd9544d, risky: 0xd9822b, neutral: 0x8a7a66 } as const;

/** The player character's face. */
export const heroFace: FaceLook = { head: heroLook.head, shirt: heroLook.shirt };

export const personFace = (person: Person | undefined): FaceLook | null =>
  person ? { head: person.look.head, shirt: person.look.shirt } : null;

export const residentFace = (resident: Resident | null | undefined): FaceLook | null =>
  resident ? { head: resident.hair, shirt: resident.shirt } : null;

/** The face of a person on the street by id. */
export const faceOf = (sim: Sim, id: number | undefined): FaceLook | null => personFace(sim.personById(id));

/** The face of the first resident of an occupation pool, or none. */
export function poolFace(sim: Sim, pool: string): FaceLook | null {
  const rid = sim.jobs.pool[pool]?.[0];
  return rid === undefined ? null : residentFace(sim.resident(rid));
}
