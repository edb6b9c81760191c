// What the town remembers of its residents (meals, vendors, wins, gossip)
// and how often two of them met. Only people with a resident identity are
// remembered; the save keeps the most recent memories and strongest bonds.

import { pairKey } from '../../content';
import { shortOrName, stallOf } from '../business/stallNames';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person, ResidentMemory, Slot } from '../records';
import type { SavedTown } from '../save';
import { ridOf, type Speaker } from './speakers';

declare module '../Sim' {
  interface Sim {
    /** A resident's town memory, made on first use. */
    memOf(id: number): ResidentMemory;
    /** Appends an event to the memory of the person's resident. */
    remember(person: Person, kind: string, extra?: string): void;
    /** A meal bought: the resident's count, favourite and relation grow. */
    rememberMeal(person: Person, slot: Slot, dishId: string, dishName: string): void;
    /** How well two people know each other: 0 unless both are residents. */
    bond(a: Speaker, b: Speaker): number;
    addBond(a: Speaker, b: Speaker): void;
    /** The memories seen most recently and the strongest bonds, as the save keeps them. */
    trimmedTownMem(): SavedTown;
  }
}

const EVENTS_KEPT = 6;
const BOND_MAX = 50;
const MEMORIES_SAVED = 600;
const BONDS_SAVED = 1500;

function friends(sim: Sim, a: number, b: number): boolean {
  const ra = sim.resident(a);
  const rb = sim.resident(b);
  return Boolean(ra?.friends.includes(b) || rb?.friends.includes(a));
}

simMethods({
  memOf(id: number): ResidentMemory {
    let mem = this.townMem.mem.get(id);
    if (!mem) {
      mem = { fam: 0, lastDay: this.day, ev: [] };
      this.townMem.mem.set(id, mem);
    }
    return mem;
  },

  remember(person: Person, kind: string, extra?: string): void {
    const rid = ridOf(person);
    if (!rid) return;
    const mem = this.memOf(rid);
    mem.ev.push(extra === undefined ? [kind, this.day] : [kind, this.day, extra]);
    if (mem.ev.length > EVENTS_KEPT) mem.ev.splice(0, mem.ev.length - EVENTS_KEPT);
    mem.lastDay = this.day;
  },

  rememberMeal(person: Person, slot: Slot, dishId: string, dishName: string): void {
    const rid = ridOf(person);
    if (!rid) return;
    const mem = this.memOf(rid);
    mem.fam += 1;
    mem.fav = dishId;
    const stall = stallOf(slot);
    if (stall) mem.favShop = shortOrName(stall);
    this.remember(person, 'ate', dishName);
    this.relate(person, 'buy', 3);
    this.director.onServed(person.id);
    this.dealClue(person);
  },

  bond(a: Speaker, b: Speaker): number {
    const ra = ridOf(a);
    const rb = ridOf(b);
    if (!ra || !rb) return 0;
    const stored = this.townMem.bonds.get(pairKey(ra, rb));
    if (stored !== undefined) return stored;
    return friends(this, ra, rb) || this.kin.term(ra, rb) ? 1 : 0;
  },

  addBond(a: Speaker, b: Speaker): void {
    const ra = ridOf(a);
    const rb = ridOf(b);
    if (!ra || !rb) return;
    const key = pairKey(ra, rb);
    const base = this.townMem.bonds.get(key) ?? (friends(this, ra, rb) ? 1 : 0);
    this.townMem.bonds.set(key, Math.min(BOND_MAX, base + 1));
  },

  trimmedTownMem(): SavedTown {
    const memories = [...this.townMem.mem].sort((x, y) => y[1].lastDay - x[1].lastDay).slice(0, MEMORIES_SAVED);
    const bonds = [...this.townMem.bonds].sort((x, y) => y[1] - x[1]).slice(0, BONDS_SAVED);
    return { mem: Object.fromEntries(memories), bonds: Object.fromEntries(bonds) };
  },
});
