// Id lookups over the people and vehicle lists. The step's clean-up replaces
// both lists rather than editing them, so an index is rebuilt at most once
// per step after a change; the records pushed onto a list in between (the
// step's arrivals) are only added.

import { simFields, simMethods } from '../extendSim';
import type { Person, Vehicle } from '../records';

/** The index of one list as far as it was read. */
interface IdIndex<T> {
  byId: Map<number, T>;
  list: readonly T[] | null;
  length: number;
  /** The list's last record when it was read. */
  last: T | null;
}

declare module '../Sim' {
  interface Sim {
    peopleIndex: IdIndex<Person>;
    vehicleIndex: IdIndex<Vehicle>;
    personById(id: number | null | undefined): Person | undefined;
    /** The person unless it is gone. */
    personLive(id: number | null | undefined): Person | undefined;
    vehicleById(id: number | null | undefined): Vehicle | undefined;
  }
}

function emptyIndex<T>(): IdIndex<T> {
  return { byId: new Map<number, T>(), list: null, length: 0, last: null };
}

/**
 * Brings the index up to the list. The first record with an id wins, as a
 * scan from the front finds it: a rebuild inserts from the last record to the
 * first, and an appended record never replaces one already there. Only
 * records pushed behind the last one read count as appended; any other change
 * (another list, fewer records, records moved) rebuilds.
 */
function upToDate<T extends { id: number }>(index: IdIndex<T>, list: readonly T[]): Map<number, T> {
  const { byId, length } = index;
  if (index.list === list && length === list.length) return byId;
  if (index.list === list && length > 0 && length < list.length && list[length - 1] === index.last) {
    for (let i = length; i < list.length; i++) if (!byId.has(list[i].id)) byId.set(list[i].id, list[i]);
  } else {
    byId.clear();
    for (let i = list.length - 1; i >= 0; i--) byId.set(list[i].id, list[i]);
  }
  index.list = list;
  index.length = list.length;
  index.last = list.length > 0 ? list[list.length - 1] : null;
  return byId;
}

simFields(() => ({
  peopleIndex: emptyIndex<Person>(),
  vehicleIndex: emptyIndex<Vehicle>(),
}));

simMethods({
  personById(id: number | null | undefined): Person | undefined {
    if (id === null || id === undefined) return undefined;
    return upToDate(this.peopleIndex, this.people).get(id);
  },

  personLive(id: number | null | undefined): Person | undefined {
    const person = this.personById(id);
    return person && person.state !== 'gone' ? person : undefined;
  },

  vehicleById(id: number | null | undefined): Vehicle | undefined {
    if (id === null || id === undefined) return undefined;
    return upToDate(this.vehicleIndex, this.vehicles).get(id);
  },
});
