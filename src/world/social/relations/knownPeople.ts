// The people the player knows, as the Journal counts and lists them.

import { simMethods } from '../../extendSim';

declare module '../../Sim' {
  interface Sim {
    /** Known by standing, notes, a known link or a sighting; only people who resolve to a record. */
    knownIds(): Set<number>;
  }
}

simMethods({
  knownIds(): Set<number> {
    const soc = this.soc;
    const { rel, known, seen } = soc.state;
    const ids = new Set<number>();
    for (const [key, r] of Object.entries(rel)) {
      const id = Number(key);
      if (soc.tier(id) >= 1 || (r.notes?.length ?? 0) > 0) ids.add(id);
    }
    for (const pair of Object.keys(known)) for (const id of pair.split('-')) ids.add(Number(id));
    for (const id of Object.keys(seen ?? {})) ids.add(Number(id));
    for (const id of ids) if (!this.resident(id)) ids.delete(id);
    return ids;
  },
});
