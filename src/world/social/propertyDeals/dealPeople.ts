// Who decides a property deal and who can lead the player to them: the
// owner and co-owners behind a lot, their go-betweens, the deals on the
// table, their base prices, and the gate that says whether one may be asked.

import { nextTierPrice, stallCatalog } from '../../../content';
import { Sim } from '../../Sim';
import { simFields, simMethods } from '../../extendSim';
import type { DealTarget } from '../deals';
import { dealKey, dealNeeded, dealNeeds, dealSize, FACE_KNOWN } from './dealTable';
import { dealTexts as T } from './texts';
import { callNameOf } from '../callNameOf';

export interface DealPerson {
  rid: number;
  role: 'owner' | 'partner';
}

export interface DealLead {
  rid: number;
  label: string;
}

export interface DealGate {
  need: boolean;
  ready: boolean;
  note: string;
  people: Array<{ rid: number; role: string; need: number; tier: number; clue: number }>;
  wait: number;
  /** The first lead close enough to introduce the player, when there is one. */
  intro?: number;
}

/** The deal people and leads of one world time, by deal key. */
export interface DealMemo {
  at: number;
  people: Map<string, DealPerson[]>;
  leads: Map<string, Map<number, DealLead[]>>;
}

declare module '../../Sim' {
  interface Sim {
    dealMemo: DealMemo;
    /** Deals closed, counted once from the lots when not yet known. */
    dealsDone(): number;
    dealTargets(): DealTarget[];
    dealBase(target: DealTarget): number;
    /** The owner first, then the co-owners, of the building behind the lot. */
    dealPeople(target: DealTarget): DealPerson[];
    /** Each deal person's go-betweens. */
    dealLeads(target: DealTarget): Map<number, DealLead[]>;
    dealGate(target: DealTarget): DealGate;
    /** The deal pursued: the focused one, else the cheapest not ready. */
    dealFocus(): DealTarget | null;
    focusDeal(target: DealTarget): void;
    /** A meeting for that deal was asked and not yet answered. */
    dealRequested(target: DealTarget): boolean;
    dealClueOf(rid: number): number;
  }
}

const PICK_TRIES = 400;
const PICK_STEP = 131;
const OWNER_SEED = 7919;
const PARTNER_SEED = 104729;
const PARTNER_TIER_SEED = 1301;
const PARTNER_K_SEED = 17;
const BROKER_SALT = 13;
const LEADS_MAX = 7;
const KIN_MAX = 3;
const FRIENDS_MAX = 3;
const TOP_TIER = 5;
const TIER_EVERY_DEALS = 3;
const INTRO_TIER = 2;

function memo(sim: Sim): DealMemo {
  if (sim.dealMemo.at !== sim.elapsed) sim.dealMemo = { at: sim.elapsed, people: new Map(), leads: new Map() };
  return sim.dealMemo;
}

const notKid = (sim: Sim, rid: number) => {
  const r = sim.resident(rid);
  return r !== null && r.age !== 'kid';
};

/** The first resident at index hash(seed + 131·i) that passes, else the first resident. */
function hashPick(sim: Sim, seed: number, test: (rid: number) => boolean): number {
  const list = sim.residents;
  for (let i = 0; i < PICK_TRIES; i++) {
    const r = list[Sim.hash(seed + PICK_STEP * i) % list.length];
    if (r && test(r.id)) return r.id;
  }
  return list[0].id;
}

function findPeople(sim: Sim, target: DealTarget): DealPerson[] {
  const house = sim.slotHouse(target.slot);
  const living = house ? sim.residents.filter((r) => r.home === house.key && r.age !== 'kid') : [];
  const elder = living.find((r) => r.age === 'elder');
  const owner = elder?.id ?? living[0]?.id ?? hashPick(sim, target.slot * OWNER_SEED, (rid) => notKid(sim, rid));
  const ownerHome = sim.resident(owner)?.home ?? null;
  const people: DealPerson[] = [{ rid: owner, role: 'owner' }];
  const partners = dealNeeds[dealSize(target)].partners;
  for (let k = 0; k < partners; k++) {
    const seed = target.slot * PARTNER_SEED + target.tier * PARTNER_TIER_SEED + k * PARTNER_K_SEED;
    const rid = hashPick(sim, seed, (id) => notKid(sim, id) && sim.resident(id)!.home !== ownerHome && !people.some((p) => p.rid === id));
    people.push({ rid, role: 'partner' });
  }
  return people;
}

function kinLabel(sim: Sim, a: number, b: number): string {
  return sim.kin.term(a, b) ?? T.kinFallback;
}

function leadsOf(sim: Sim, target: DealTarget, person: DealPerson, owner: number): DealLead[] {
  const leads: DealLead[] = [];
  const add = (rid: number, label: string) => {
    if (rid !== person.rid && leads.length < LEADS_MAX && !leads.some((l) => l.rid === rid)) leads.push({ rid, label });
  };
  const meta = sim.circleOf(person.rid);
  if (meta) {
    for (const rid of meta.sponsors) add(rid, T.circleSponsor);
    for (const rid of sim.circles.anchors[meta.circle] ?? []) add(rid, T.circleDoor);
  } else {
    const kin = sim.familyOf(person.rid).filter((r) => r.age !== 'kid').map((r) => r.id).sort((a, b) => a - b);
    for (const rid of kin.slice(0, KIN_MAX)) add(rid, kinLabel(sim, person.rid, rid));
    const friends = (sim.resident(person.rid)?.friends ?? []).filter((rid) => notKid(sim, rid) && !leads.some((l) => l.rid === rid));
    for (const rid of friends.slice(0, FRIENDS_MAX)) add(rid, T.oldFriend);
  }
  if (person.role === 'owner') {
    const brokers = sim.circles.people.filter((r) => sim.circles.meta[r.id]?.circle === 'dat' && sim.circles.meta[r.id].depth === 1);
    if (brokers.length > 0) add(brokers[Sim.hash(target.slot * OWNER_SEED + BROKER_SALT) % brokers.length].id, T.broker);
  } else if (sim.familyOf(owner).some((r) => r.id === person.rid)) {
    leads.unshift({ rid: owner, label: kinLabel(sim, person.rid, owner) });
    if (leads.length > LEADS_MAX) leads.pop();
  }
  return leads;
}

simFields(() => ({ dealMemo: { at: -1, people: new Map(), leads: new Map() } }));

simMethods({
  dealsDone(): number {
    if (this.deals.done < 0) {
      const owned = this.ownedSlots;
      this.deals.done = owned.filter((slot) => slot.tier >= 3).length + Math.max(0, owned.length - 2);
    }
    return this.deals.done;
  },

  dealTargets(): DealTarget[] {
    const targets: DealTarget[] = [];
    for (const slot of this.ownedSlots) {
      // A stall being sold off is upgraded no more.
      if (nextTierPrice(slot.stallId!, slot.tier) === null || this.liquidation?.slot === slot.index) continue;
      const target: DealTarget = { kind: 'upgrade', slot: slot.index, tier: slot.tier + 1 };
      if (dealNeeded(target)) targets.push(target);
    }
    if (this.streetOpen) {
      const free = this.slots.find((slot) => !slot.stallId);
      const target: DealTarget | null = free ? { kind: 'build', slot: free.index, tier: 1 } : null;
      if (target && dealNeeded(target)) targets.push(target);
    }
    return targets;
  },

  dealBase(target: DealTarget): number {
    const slot = this.slots[target.slot];
    if (!slot) return 0;
    if (target.kind === 'build') {
      if (target.stallId) return this.priceFor(target.slot, target.stallId);
      return slot.cost + Math.min(...stallCatalog.list().map((def) => def.baseCost));
    }
    return slot.stallId ? (nextTierPrice(slot.stallId, slot.tier) ?? 0) : 0;
  },

  dealPeople(target: DealTarget): DealPerson[] {
    const m = memo(this);
    const key = dealKey(target);
    let people = m.people.get(key);
    if (!people) {
      people = findPeople(this, target);
      m.people.set(key, people);
    }
    return people;
  },

  dealLeads(target: DealTarget): Map<number, DealLead[]> {
    const m = memo(this);
    const key = dealKey(target);
    let leads = m.leads.get(key);
    if (!leads) {
      const people = this.dealPeople(target);
      leads = new Map(people.map((p) => [p.rid, leadsOf(this, target, p, people[0].rid)]));
      m.leads.set(key, leads);
    }
    return leads;
  },

  dealClueOf(rid: number): number {
    return this.deals.clues[rid] ?? 0;
  },

  dealGate(target: DealTarget): DealGate {
    if (!dealNeeded(target)) return { need: false, ready: true, note: '', people: [], wait: 0 };
    const needs = dealNeeds[dealSize(target)];
    const rise = Math.floor(this.dealsDone() / TIER_EVERY_DEALS);
    const people = this.dealPeople(target).map((p) => ({
      rid: p.rid,
      role: p.role,
      need: Math.min(TOP_TIER, (p.role === 'owner' ? needs.owner : needs.partner) + rise),
      tier: this.soc.tier(p.rid),
      clue: this.dealClueOf(p.rid),
    }));
    const wait = Math.max(0, Math.ceil(this.deals.next - this.day));
    const leads = [...this.dealLeads(target).values()].flat();
    const introducer = leads.find((l) => this.soc.tier(l.rid) >= INTRO_TIER);
    const ready = people.every((p) => p.clue >= FACE_KNOWN && p.tier >= p.need) && wait === 0 && introducer !== undefined;
    let note = '';
    const unknown = people.filter((p) => p.clue < FACE_KNOWN);
    const short = people.find((p) => p.tier < p.need);
    if (people[0].clue < FACE_KNOWN) note = T.noOwnerContact;
    else if (!introducer) {
      const best = [...leads].sort((a, b) => this.soc.tier(b.rid) - this.soc.tier(a.rid))[0];
      note = best ? T.befriend(callNameOf(this, best.rid)) : T.needIntro;
    } else if (unknown.length > 0) note = T.unknownFaces(unknown.length);
    else if (short) note = T.closer(callNameOf(this, short.rid));
    else if (wait > 0) note = T.later(wait);
    return { need: true, ready, note, people, wait, intro: introducer?.rid };
  },

  dealFocus(): DealTarget | null {
    const open = this.dealTargets().filter((t) => !this.dealGate(t).ready);
    const focused = open.find((t) => dealKey(t) === this.deals.focus);
    if (focused) return focused;
    return open.sort((a, b) => this.dealBase(a) - this.dealBase(b))[0] ?? null;
  },

  focusDeal(target: DealTarget): void {
    this.deals.focus = dealKey(target);
  },

  dealRequested(target: DealTarget): boolean {
    return this.deals.request?.key === dealKey(target);
  },
});
