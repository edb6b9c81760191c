// Picking residents for the secrets' roles by stable hashes of fixed keys, so
// the same town always gives the same cast and the world's draws stay
// untouched.

import type { Resident } from '../../../content';
import { hash01 } from '../../../shared';
import type { Kinship } from '../kinship';

/** Picks among the residents not yet excluded that pass a test; each pick is excluded from then on. */
export class CastPicker {
  readonly residents: readonly Resident[];
  readonly excluded: Set<number>;

  constructor(residents: readonly Resident[], excluded: Iterable<number>) {
    this.residents = residents;
    this.excluded = new Set(excluded);
  }

  /** The resident at the key's hashed index among those that pass, or null when none does. */
  pick(key: string, test: (r: Resident) => boolean): number | null {
    const candidates = this.residents.filter((r) => !this.excluded.has(r.id) && test(r));
    if (candidates.length === 0) return null;
    const chosen = candidates[Math.floor(hash01(key) * candidates.length)].id;
    this.excluded.add(chosen);
    return chosen;
  }
}

/** Another resident of the same household and family unit who is not a kid. */
export function hasGrownHousemate(kin: Kinship, id: number): boolean {
  const home = kin.household.get(id);
  if (home === undefined) return false;
  const unit = kin.unitOf(id);
  return (kin.members.get(home) ?? []).some((m) => m !== id && kin.unitOf(m) === unit && kin.get(m)?.age !== 'kid');
}
