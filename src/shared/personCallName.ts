/** What the address form needs to know of a street person. */
export interface CallablePerson {
  name?: string | null;
  female?: boolean;
  body?: string;
  look?: { head: string } | null;
}

/** Heads that read as a woman's when a person carries no female flag. */
const femaleHeads: ReadonlySet<string> = new Set(['hairLong', 'bun', 'ponytail', 'sunhat']);

/** How a street person is addressed: a kinship word by body and sex, a blank and the name. */
export function personCallName(person: CallablePerson): string {
  if (!person.name) return '';
  const female = person.female ?? femaleHeads.has(person.look?.head ?? '');
  let form: string;
  if (person.body === 'elder') form = female ? 'bà' : 'ông';
  else if (person.body === 'kid') form = 'bé';
  else form = female ? 'chị' : 'anh';
  return `${form} ${person.name}`;
}
