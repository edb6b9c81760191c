// Picking residents for the secrets' roles by stable hashes of fixed keys, so
// the same town always gives the same cast and the world's draws stay
// untouched.

import type { Resident } from '../../../content';
import { hash01 } from '../../../shared';
import type { Kinship } from '../kinship';

/**
 * Those that pass a steady test and were not excluded when the excluded list
 * had `applied` entries, in town order; `ids` beside them to find one by.
 */
interface Pool {
  people: Resident[];
  ids: number[];
  applied: number;
}

/**
 * Picks among the residents not yet excluded that pass a test; each pick is
 * excluded from then on. A test is given in two parts: `steady` reads only
 * the resident and the fixed town, so the residents passing it are found on
 * the pool key's first pick and later picks only take out those excluded
 * since; `test` is asked only of those left. The candidates and their order
 * are those a scan of every resident with both parts would give.
 */
export class CastPicker {
  readonly residents: readonly Resident[];
  readonly #excluded: Set<number>;
  /** The excluded ids in the order they were excluded, for the pools to catch up with. */
  readonly #order: number[];
  readonly #pools = new Map<object, Pool>();

  constructor(residents: readonly Resident[], excluded: Iterable<number>) {
    this.residents = residents;
    this.#excluded = new Set(excluded);
    this.#order = [...this.#excluded];
  }

  get excluded(): ReadonlySet<number> {
    return this.#excluded;
  }

  /** Leaves the resident out of every later pick. */
  exclude(id: number): void {
    if (this.#excluded.has(id)) return;
    this.#excluded.add(id);
    this.#order.push(id);
  }

  /** The resident at the key's hashed index among those left that pass both parts, or null when none does. */
  pick(key: string, poolKey: object, steady: (r: Resident) => boolean, test?: (r: Resident) => boolean): number | null {
    const { people } = this.#pool(poolKey, steady);
    const candidates = test ? people.filter(test) : people;
    if (candidates.length === 0) return null;
    const chosen = candidates[Math.floor(hash01(key) * candidates.length)].id;
    this.exclude(chosen);
    return chosen;
  }

  #pool(poolKey: object, steady: (r: Resident) => boolean): Pool {
    let pool = this.#pools.get(poolKey);
    if (!pool) {
      // Everyone who passes, the excluded then taken out as for an older pool: a few removals instead of a look-up per resident.
      const people = this.residents.filter(steady);
      pool = { people, ids: people.map((r) => r.id), applied: 0 };
      this.#pools.set(poolKey, pool);
    }
    for (; pool.applied < this.#order.length; pool.applied++) {
      const id = this.#order[pool.applied];
      for (let at = pool.ids.indexOf(id); at >= 0; at = pool.ids.indexOf(id, at)) {
        pool.ids.splice(at, 1);
        pool.people.splice(at, 1);
      }
    }
    return pool;
  }
}

/** Another resident of the same household and family unit who is not a kid. */
export function hasGrownHousemate(kin: Kinship, id: number): boolean {
  const home = kin.household.get(id);
  if (home === undefined) return false;
  const unit = kin.unitOf(id);
  return (kin.members.get(home) ?? []).some((m) => m !== id && kin.unitOf(m) === unit && kin.get(m)?.age !== 'kid');
}
