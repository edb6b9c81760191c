// Id lookups over the people and vehicle lists. The step's clean-up replaces
// both lists rather than editing them, so an index is rebuilt at most once
// per step after a change.

import { simFields, simMethods } from '../extendSim';
import type { Person, Vehicle } from '../records';

declare module '../Sim' {
  interface Sim {
    pIdx: Map<number, Person>;
    pArr: Person[] | null;
    pLen: number;
    vIdx: Map<number, Vehicle>;
    vArr: Vehicle[] | null;
    vLen: number;
    personById(id: number | null | undefined): Person | undefined;
    /** The person unless it is gone. */
    personLive(id: number | null | undefined): Person | undefined;
    vehicleById(id: number | null | undefined): Vehicle | undefined;
  }
}

/** Inserted from the last record to the first, so that the first record with an id wins. */
function reindex<T extends { id: number }>(index: Map<number, T>, list: readonly T[]): void {
  index.clear();
  for (let i = list.length - 1; i >= 0; i--) index.set(list[i].id, list[i]);
}

simFields(() => ({
  pIdx: new Map<number, Person>(),
  pArr: null,
  pLen: -1,
  vIdx: new Map<number, Vehicle>(),
  vArr: null,
  vLen: -1,
}));

simMethods({
  personById(id: number | null | undefined): Person | undefined {
    if (id === null || id === undefined) return undefined;
    if (this.pArr !== this.people || this.pLen !== this.people.length) {
      reindex(this.pIdx, this.people);
      this.pArr = this.people;
      this.pLen = this.people.length;
    }
    return this.pIdx.get(id);
  },

  personLive(id: number | null | undefined): Person | undefined {
    const person = this.personById(id);
    return person && person.state !== 'gone' ? person : undefined;
  },

  vehicleById(id: number | null | undefined): Vehicle | undefined {
    if (id === null || id === undefined) return undefined;
    if (this.vArr !== this.vehicles || this.vLen !== this.vehicles.length) {
      reindex(this.vIdx, this.vehicles);
      this.vArr = this.vehicles;
      this.vLen = this.vehicles.length;
    }
    return this.vIdx.get(id);
  },
});
