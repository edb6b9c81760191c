// Who is free to be drawn into a scene, and how a stranger addresses a person.

import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { sceneTexts as T } from '../streetTexts';

declare module '../../Sim' {
  interface Sim {
    /** The person is free to react: in no scene, uniform, reaction or vehicle, fully on the street and not busy indoors or at a table. */
    bystander(person: Person): boolean;
    /** "Bà", "Ông", "Cô" or "Chú": how a stranger addresses the person. */
    auntie(person: Person): string;
  }
}

const BUSY_STATES: ReadonlySet<string> = new Set(['gone', 'riding', 'dining', 'shopping', 'entering', 'exiting']);
const FADED_IN = 0.9;
/** Heads that read as a woman's when the person's sex is not known. */
const FEMALE_HEADS: ReadonlySet<string> = new Set(['hairLong', 'bun', 'ponytail', 'sunhat']);

simMethods({
  bystander(p: Person): boolean {
    if (p.uniform || p.kind === 'police' || p.cast || p.react) return false;
    if (p.mounted || p.kind === 'animal' || !(p.fade > FADED_IN)) return false;
    return !BUSY_STATES.has(p.state);
  },

  auntie(p: Person): string {
    const female = p.female ?? FEMALE_HEADS.has(p.look.head);
    if (p.body === 'elder') return female ? T.address.elderFemale : T.address.elderMale;
    return female ? T.address.female : T.address.male;
  },
});
