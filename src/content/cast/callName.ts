import type { Resident } from './Resident';

/** A resident's address form: the cast's own call, else a kinship word by age and sex and the name. */
export function callName(resident: Pick<Resident, 'call' | 'female' | 'age' | 'name'>): string {
  if (resident.call) return resident.call;
  let word: string;
  if (resident.age === 'elder') word = resident.female ? 'bà' : 'ông';
  else if (resident.age === 'kid') word = 'bé';
  else word = resident.female ? 'chị' : 'anh';
  return `${word} ${resident.name}`;
}

/** The key of an unordered pair of people, smaller id first (numerically). */
export function pairKey(a: number, b: number): string {
  return a < b ? `${a}-${b}` : `${b}-${a}`;
}
