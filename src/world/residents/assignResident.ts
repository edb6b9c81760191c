// People on the street borrow the identities of the residents: someone who
// lives in the house they come out of, someone the player knows, someone the
// town remembers, or anyone of their age who is not already out.

import type { AgeGroup, Resident } from '../../content';
import { simMethods } from '../extendSim';
import { pick } from '../core/pick';
import type { Sim } from '../Sim';
import type { Person, TownMemory } from '../records';
import { laterPersonFields } from '../core/people';

declare module '../records' {
  interface Person {
    /** The resident whose identity the person has taken. */
    rid?: number;
    female?: boolean;
  }
}

laterPersonFields('rid', 'female');

declare module '../Sim' {
  interface Sim {
    assignResident(person: Person, houseKey?: string): void;
  }
}

const CIRCLE_VISITOR_CHANCE = 0.05;
const KNOWN_FACE_CHANCE = 0.45;
const ACQUAINTANCES_LOOKED_AT = 60;
const RANDOM_TRIES = 40;
/** Headwear a resident's hair never replaces. */
const KEPT_HEADS: ReadonlySet<string> = new Set(['helmet', 'nonla', 'kepi', 'kepiCsgt', 'coi', 'sunhat']);
const GRUMPY_ABOVE = 0.55;

function ageOf(person: Person): AgeGroup {
  return person.body === 'kid' || person.body === 'elder' ? person.body : 'adult';
}

/** The resident ids carried by someone on the street. */
export function identitiesOut(sim: Sim): Set<number> {
  const out = new Set<number>();
  for (const p of sim.people) if (p.rid !== undefined && p.rid > 0) out.add(p.rid);
  return out;
}

const rememberedIds = new WeakMap<TownMemory['mem'], number[]>();

/**
 * The residents the town remembers, by id. Memories are only ever added, and
 * a map lists its keys in the order they were added, so the ones past the
 * list's length are the new ones.
 */
function remembered(sim: Sim): number[] {
  const mem = sim.townMem.mem;
  let ids = rememberedIds.get(mem);
  if (!ids || ids.length > mem.size) {
    ids = [];
    rememberedIds.set(mem, ids);
  }
  if (ids.length === mem.size) return ids;
  const known = ids.length;
  let i = 0;
  for (const id of mem.keys()) {
    if (i++ < known) continue;
    let at = ids.length;
    while (at > 0 && ids[at - 1] > id) at--;
    ids.splice(at, 0, id);
  }
  return ids;
}

/** The residents the player knows, each coming out the more likely the better known, then those the town remembers. */
function familiarFaces(sim: Sim): Resident[] {
  const list: Resident[] = [];
  const known = sim.soc.best(ACQUAINTANCES_LOOKED_AT);
  for (let i = 0; i < known.length; i++) {
    const id = known[i];
    const points = sim.soc.get(id)?.t ?? 0;
    const r = sim.resident(id);
    if (sim.rand() < 0.3 + points / 120 && r) list.push(r);
  }
  // By id: a save keeps the memories but not the order they were made in.
  for (const id of remembered(sim)) {
    const r = sim.resident(id);
    if (r) list.push(r);
  }
  return list;
}

function findResident(sim: Sim, age: AgeGroup, houseKey: string | undefined, out: Set<number>): Resident | null {
  const fits = (r: Resident) => r.age === age && !out.has(r.id);
  if (age !== 'kid' && houseKey === undefined && sim.rand() < CIRCLE_VISITOR_CHANCE) {
    const visitor = sim.circleVisitor(age, out);
    if (visitor) return visitor;
  }
  let list = houseKey === undefined ? [] : sim.residentsOf(houseKey).filter(fits);
  if (list.length === 0 && sim.rand() < KNOWN_FACE_CHANCE) list = familiarFaces(sim).filter(fits);
  if (list.length > 0) return pick(sim, list);
  const all = sim.residents;
  for (let i = 0; i < RANDOM_TRIES; i++) {
    const r = pick(sim, all);
    if (fits(r)) return r;
  }
  return null;
}

simMethods({
  assignResident(person: Person, houseKey?: string): void {
    const found = findResident(this, ageOf(person), houseKey, identitiesOut(this));
    if (found) this.applyResident(person, found);
  },

  applyResident(person: Person, r: Resident): void {
    person.rid = r.id;
    person.name = r.name;
    person.female = r.female;
    const head = KEPT_HEADS.has(person.look.head) ? person.look.head : r.hair;
    const shirt = this.rand() < 0.5 ? r.shirt : person.look.shirt;
    // Looks may be shared between people: the person gets a copy of its own.
    person.look = { ...person.look, head, shirt };
    if (r.grumpy > GRUMPY_ABOVE) person.grumpy = true;
    this.memOf(r.id).lastDay = this.day;
  },

  reassign(person: Person, houseKey?: string): void {
    person.rid = undefined;
    this.assignResident(person, houseKey);
  },
});
