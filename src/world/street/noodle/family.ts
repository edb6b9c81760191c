// The noodle cart's family: the cook, chosen once per game by a stable hash
// among the residents who share a home, and the helper of her household.

import type { Resident } from '../../../content';
import { hash01 } from '../../../shared';
import { simMethods } from '../../extendSim';

export interface NoodleFamily {
  owner: Resident | null;
  helper: Resident | null;
}

declare module '../../Sim' {
  interface Sim {
    /** The cook and the helper of the noodle cart, settled on first call. */
    noodleFamily(): NoodleFamily;
  }
}

const OWNER_KEY = 'noodle/owner';
const NOBODY = -1;
/** A world's family, kept for the cook it was found for: the residents' homes never change. */
const families = new WeakMap<object, { owner: number; family: NoodleFamily }>();

simMethods({
  noodleFamily(): NoodleFamily {
    if (this.noodleOwner === 0) {
      const sharing = this.residents.filter((r) => r.age === 'adult' && r.home !== null && this.residentsOf(r.home).length > 1);
      const women = sharing.filter((r) => r.female);
      const pool = women.length > 0 ? women : sharing;
      this.noodleOwner = pool.length > 0 ? pool[Math.floor(hash01(OWNER_KEY) * pool.length)].id : NOBODY;
    }
    const kept = families.get(this);
    if (kept && kept.owner === this.noodleOwner) return kept.family;
    const owner = this.noodleOwner > 0 ? this.resident(this.noodleOwner) : null;
    const house = owner?.home ? this.residentsOf(owner.home).filter((r) => r.id !== owner.id) : [];
    const helper = house.find((r) => r.age === 'kid') ?? house.find((r) => r.age === 'adult') ?? null;
    const family = { owner: owner?.home ? owner : null, helper };
    families.set(this, { owner: this.noodleOwner, family });
    return family;
  },
});
