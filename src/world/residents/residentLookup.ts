// The street's generated residents and the lookups over them. The residents
// are made once per world from the street's house keys and kept out of
// saves: the same keys always give the same people.

import { specialBlocks } from '../../shared';
import { CAST_BASE, castById, generateResidents } from '../../content';
import type { Resident } from '../../content';
import { simFields, simMethods } from '../extendSim';
import { CORNER_KEY, STREET_BLOCKS } from '../houses/houses';
import { CIRCLE_BASE } from '../social/circles/circleTable';
import type { Sim } from '../Sim';

declare module '../Sim' {
  interface Sim {
    /** The generated residents, built on first use (never saved). */
    _town: Resident[] | null;
    readonly residents: Resident[];
    /** The residents of the house that contains x. */
    residentsAtX(x: number): Resident[];
  }
}


/** Every street house key in street order, then the corner house. */
export function houseKeys(sim: Sim): string[] {
  const keys: string[] = [];
  for (let block = 0; block < STREET_BLOCKS; block++) {
    if (specialBlocks.has(block)) continue;
    sim.config.houseLots.forEach((_lot, index) => keys.push(`t${block}-${index}`));
  }
  keys.push(CORNER_KEY);
  return keys;
}

simFields(() => ({ _town: null }));

const byHome = new WeakMap<readonly Resident[], Map<string, Resident[]>>();

/** The town's residents by home, each list in the town's order; made once per town list. */
function homesOf(town: readonly Resident[]): Map<string, Resident[]> {
  let homes = byHome.get(town);
  if (homes) return homes;
  homes = new Map();
  for (const r of town) {
    if (r.home === null) continue;
    const list = homes.get(r.home);
    if (list) list.push(r);
    else homes.set(r.home, [r]);
  }
  byHome.set(town, homes);
  return homes;
}

simMethods({
  get residents(): Resident[] {
    this._town ??= generateResidents(houseKeys(this));
    return this._town;
  },

  resident(id: number): Resident | null {
    if (!Number.isInteger(id) || id <= 0) return null;
    if (id > CAST_BASE) return castById(id);
    if (id > CIRCLE_BASE) return this.circles.people[id - CIRCLE_BASE - 1] ?? null;
    return this.residents[id - 1] ?? null;
  },

  residentsOf(houseKey: string): Resident[] {
    // A copy: callers may keep or change what they get.
    return homesOf(this.residents).get(houseKey)?.slice() ?? [];
  },

  residentsAtX(x: number): Resident[] {
    const house = this.houses(x - 1, x + 1).find((h) => h.x <= x && x < h.x + h.w);
    return house ? this.residentsOf(house.key) : [];
  },
});
