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

  /** Those that pass a test whose answer depends on the resident alone, found once per pool key. */
  readonly #pools = new Map<object, Resident[]>();

  constructor(residents: readonly Resident[], excluded: Iterable<number>) {
    this.residents = residents;
    this.excluded = new Set(excluded);
  }

  /** The resident at the key's hashed index among those that pass, or null when none does. */
  pick(key: string, test: (r: Resident) => boolean): number | null {
    return this.#choose(key, this.residents.filter((r) => !this.excluded.has(r.id) && test(r)));
  }

  /**
   * As `pick`, for a test that reads only the resident and the fixed town: the
   * residents passing it are found on the pool key's first pick, and later
   * picks only leave out the excluded, so the candidates and their order are
   * the same as `pick` would give.
   */
  pickSteady(key: string, poolKey: object, test: (r: Resident) => boolean): number | null {
    let pool = this.#pools.get(poolKey);
    if (!pool) {
      pool = this.residents.filter(test);
      this.#pools.set(poolKey, pool);
    }
    return this.#choose(key, pool.filter((r) => !this.excluded.has(r.id)));
  }

  #choose(key: string, candidates: readonly Resident[]): number | null {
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
