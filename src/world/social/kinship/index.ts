// The residents' kinship as the world reads it: the plain one built from the
// resident list, and the one with the stories' and secrets' links applied.
// Both are derived data, rebuilt on demand and never saved.

import type { Resident } from '../../../content';
import { simFields, simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import { storyKinLinks } from '../stories';
import { Kinship } from './Kinship';
import './peopleFacts';

export { Kinship } from './Kinship';
export type { KinKind } from './Kinship';
export { dealHabitHours } from './texts';

/** The story-linked kinship with the inputs it was built from and when it was last asked for. */
export interface KinCache {
  kin: Kinship;
  key: string;
  at: number;
}

declare module '../../Sim' {
  interface Sim {
    baseKinCache: Kinship | null;
    kinCache: KinCache | null;
    /** The residents' kinship, built once. */
    readonly baseKin: Kinship;
    /** The kinship with the stories' and secrets' links applied. */
    readonly kin: Kinship;
    /** The person's family unit and close kin, as resident records. */
    familyOf(id: number): Resident[];
  }
}

/** The secret whose good ending reunites two siblings. */
const SIBLINGS_SECRET = 'siblings';
const REUNITED = 'meet';

function kinInputs(sim: Sim): string {
  return `${JSON.stringify(sim.story.cast)}|${sim.secrets[SIBLINGS_SECRET]?.done ?? ''}`;
}

/**
 * The plain kinship with the links on. A copy of the plain one when that is
 * built gives the same facts as building again, for a fraction of the work;
 * the plain one is not built just for this, so the caches stay as they were.
 */
function linkedKinship(sim: Sim): Kinship {
  const kin = new Kinship(sim.residents, sim.baseKinCache ?? undefined);
  for (const [a, b, kind] of storyKinLinks(sim)) kin.link(a, b, kind);
  const cast = sim.secretCastCache?.[SIBLINGS_SECRET];
  if (sim.secrets[SIBLINGS_SECRET]?.done === REUNITED && cast?.X && cast.Y) kin.link(cast.X, cast.Y, 'youngerSibling');
  return kin;
}

simFields(() => ({ baseKinCache: null, kinCache: null }));

simMethods({
  get baseKin(): Kinship {
    this.baseKinCache ??= new Kinship(this.residents);
    return this.baseKinCache;
  },

  get kin(): Kinship {
    const cache = this.kinCache;
    if (cache?.at === this.elapsed) return cache.kin;
    const key = kinInputs(this);
    if (cache?.key === key) {
      cache.at = this.elapsed;
      return cache.kin;
    }
    const kin = linkedKinship(this);
    this.kinCache = { kin, key, at: this.elapsed };
    return kin;
  },

  familyOf(id: number): Resident[] {
    const kin = this.kin;
    const unit = kin.unitOf(id);
    const home = kin.household.get(id);
    const sameUnit = home === undefined ? [] : (kin.members.get(home) ?? []).filter((m) => kin.unitOf(m) === unit);
    const spouse = kin.spouseOf(id);
    const ids = new Set([
      ...sameUnit,
      ...(spouse === null ? [] : [spouse]),
      ...kin.parentsOf(id),
      ...kin.childrenOf(id),
      ...kin.siblingsOf(id),
      ...kin.grandparentsOf(id),
    ]);
    ids.delete(id);
    return [...ids].map((m) => this.resident(m)).filter((r): r is Resident => r !== null);
  },
});
