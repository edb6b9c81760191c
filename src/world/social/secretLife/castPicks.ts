// Picking residents for the secrets' roles by stable hashes of fixed keys, so
// the same town always gives the same cast and the world's draws stay
// untouched.

import type { Resident } from '../../../content';
import { hash01 } from '../../../shared';
import type { Kinship } from '../kinship';

/** The ids of those that pass a steady test and were not excluded when the excluded list had `applied` entries. */
interface Pool {
  left: number[];
  applied: number;
}

/** Picks among the residents not yet excluded that pass a test; each pick is excluded from then on. */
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

  /** The resident at the key's hashed index among those that pass, or null when none does. */
  pick(key: string, test: (r: Resident) => boolean): number | null {
    return this.#choose(key, this.#passing(test));
  }

  /**
   * As `pick`, for a test that reads only the resident and the fixed town: the
   * residents passing it are found on the pool key's first pick, and later
   * picks only take out those excluded since, so the candidates and their
   * order are the same as `pick` would give.
   */
  pickSteady(key: string, poolKey: object, test: (r: Resident) => boolean): number | null {
    let pool = this.#pools.get(poolKey);
    if (!pool) {
      pool = { left: this.#passing(test), applied: this.#order.length };
      this.#pools.set(poolKey, pool);
    }
    for (; pool.applied < this.#order.length; pool.applied++) {
      const at = pool.left.indexOf(this.#order[pool.applied]);
      if (at >= 0) pool.left.splice(at, 1);
    }
    return this.#choose(key, pool.left);
  }

  /** The ids of the residents not excluded that pass the test, in town order. */
  #passing(test: (r: Resident) => boolean): number[] {
    return this.residents.filter((r) => !this.#excluded.has(r.id) && test(r)).map((r) => r.id);
  }

  #choose(key: string, candidates: readonly number[]): number | null {
    if (candidates.length === 0) return null;
    const chosen = candidates[Math.floor(hash01(key) * candidates.length)];
    this.exclude(chosen);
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
