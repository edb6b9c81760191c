// The cast of the four authored secrets on the town's residents.

import type { Resident } from '../../../content';
import type { Kinship } from '../kinship';
import { CastPicker, hasGrownHousemate } from './castPicks';

const adult = (r: Resident) => r.age === 'adult';
const adultMan = (r: Resident) => !r.female && adult(r);
const adultWoman = (r: Resident) => r.female && adult(r);

/**
 * Secret id → role → resident id. The excluded residents (the noodle cart's
 * owner, the stories' cast) are never picked, except the owner for the
 * noodle-cart secret; with no resident passing a test, the first resident is
 * taken. Each pick is among the adults of a sex, or all adults, that pass
 * its test.
 */
export function castAuthoredSecrets(
  residents: readonly Resident[],
  kin: Kinship,
  noodleOwner: number,
  storyCast: Iterable<number>,
): { cast: Record<string, Record<string, number>>; excluded: ReadonlySet<number> } {
  const picker = new CastPicker(residents, noodleOwner > 0 ? [noodleOwner, ...storyCast] : storyCast);
  const first = residents[0]?.id ?? 0;
  const pick = (key: string, among: (r: Resident) => boolean, test?: (r: Resident) => boolean): number => {
    const chosen = picker.pick(key, among, among, test);
    if (chosen !== null) return chosen;
    picker.exclude(first);
    return first;
  };
  const spouse = (id: number) => kin.spouseOf(id);
  const unit = (id: number) => kin.unitOf(id);

  const owner = noodleOwner > 0 ? noodleOwner : pick('hutieu/owner', adultWoman);
  const hutieu = { owner, tenant: pick('hutieu/tenant', adult) };

  const A = pick('affair/A', adultMan, (r) => spouse(r.id) !== null && r.home !== null);
  const spouseOfA = spouse(A);
  if (spouseOfA !== null) picker.exclude(spouseOfA);
  const B = pick('affair/B', adultWoman, (r) => spouse(r.id) !== null && unit(r.id) !== unit(A) && hasGrownHousemate(kin, r.id));
  const affair = { A, B, spouseA: spouseOfA ?? A, spouseB: spouse(B) ?? B };

  const X = pick('siblings/X', adultMan, (r) => hasGrownHousemate(kin, r.id));
  const Y = pick('siblings/Y', adult, (r) => kin.parentsOf(r.id).length === 0 && unit(r.id) !== unit(X));

  const M = pick('exes/M', adultMan, (r) => spouse(r.id) === null && hasGrownHousemate(kin, r.id));
  const F = pick('exes/F', adultWoman, (r) => spouse(r.id) === null && unit(r.id) !== unit(M));

  return { cast: { hutieu, affair, siblings: { X, Y }, exes: { M, F } }, excluded: picker.excluded };
}
