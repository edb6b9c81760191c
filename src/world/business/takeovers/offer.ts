// The morning's takeover step: a reminder of a deposit paid, and a new offer
// from the best-disposed shopkeeper beside a free lot.

import { formatK, roundHalfUp } from '../../../shared';
import { callName } from '../../../content';
import type { Resident } from '../../../content';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { TakeoverOffer } from './index';
import { takeoverTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** Once at each day's start. */
    takeoverDay(): void;
    /** A close acquaintance of the owner who can put in a word, or null. */
    takeoverFriend(ownerRid: number): number | null;
    /** The owner's address form, else "chủ tiệm". */
    takeoverOwnerName(offer: TakeoverOffer): string;
  }
}

const OWNER_JOB = 'chủ tiệm';
const HELPER_JOB = 'phụ tiệm';
const FRIEND_TIER = 4;
const REASON_SALT = 7919;

interface Candidate {
  tier: number;
  offer: TakeoverOffer;
}

function remindOfHandover(sim: Sim, offer: TakeoverOffer): void {
  if (offer.handover === null || offer.settled || sim.demo || sim.prologue) return;
  const rest = formatK(Math.max(0, offer.price - offer.deposit));
  const sign = sim.shopSign(offer.shop);
  const text = sim.day >= offer.handover ? T.handoverToday(sign, rest) : T.depositPaid(sign, offer.handover, rest);
  sim.emit('game', 'secretDone', 0, { story: 'takeover', text });
}

function candidateAt(sim: Sim, lot: number): Candidate | null {
  if (sim.slots[lot]?.stallId) return null;
  const house = sim.houseAtSlot(lot);
  if (!house || house.vacant || house.use === 'home') return null;
  const state = sim.takeover;
  if (state.done.includes(house.key) || (state.declined[house.key] ?? 0) > sim.day) return null;
  const def = sim.takeoverDef(house.shop.id);
  if (!def) return null;
  const people = sim.residentsOf(house.key).filter((r) => r.age !== 'kid');
  const owner = people.find((r) => sim.jobOf(r.id).startsWith(OWNER_JOB)) ?? people[0];
  if (!owner) return null;
  const helper = people.find((r) => r !== owner && sim.jobOf(r.id).startsWith(HELPER_JOB)) ?? null;
  const price = sim.takeoverPrice(lot, def);
  const total = price.gear + price.stock + price.goodwill;
  const reasons = Sim.TAKEOVER_REASONS;
  return {
    tier: sim.soc.tier(owner.id),
    offer: {
      key: house.key,
      slot: lot,
      shop: house.shop.id,
      stallId: def.id,
      rid: owner.id,
      helper: helper?.id ?? null,
      reason: reasons[Sim.hash(house.key.length * REASON_SALT + lot) % reasons.length],
      ...price,
      price: total,
      deposit: roundHalfUp(total * Sim.TAKEOVER.depositRate),
      keep: helper !== null,
      day: sim.day,
      seen: 0,
      haggled: false,
      helped: false,
      handover: null,
      delayed: false,
      settled: false,
    },
  };
}

function knowsOwner(friend: Resident, owner: Resident): boolean {
  const housemates = owner.home !== null && friend.home === owner.home;
  return housemates || owner.friends.includes(friend.id) || friend.friends.includes(owner.id);
}

simMethods({
  takeoverDay(): void {
    const state = this.takeover;
    if (state.offer) remindOfHandover(this, state.offer);
    if (this.demo || this.prologue || state.offer || this.day < state.next || !this.streetOpen) return;
    let best: Candidate | null = null;
    for (let lot = 0; lot < this.maxSlots(); lot++) {
      const found = candidateAt(this, lot);
      if (!found || found.tier < Sim.TAKEOVER.minTier || (best && found.tier <= best.tier)) continue;
      best = found;
    }
    if (!best) return;
    state.offer = best.offer;
    const owner = this.takeoverOwnerName(best.offer);
    this.emit('game', 'secretDone', 0, { story: 'takeover', text: T.offered(owner, this.shopSign(best.offer.shop)) });
  },

  takeoverFriend(ownerRid: number): number | null {
    const owner = this.resident(ownerRid);
    if (!owner) return null;
    for (const id of this.knownIds()) {
      if (id === ownerRid || this.soc.tier(id) < FRIEND_TIER) continue;
      const friend = this.resident(id);
      if (friend && knowsOwner(friend, owner)) return id;
    }
    return null;
  },

  takeoverOwnerName(offer: TakeoverOffer): string {
    const owner = this.resident(offer.rid);
    return owner ? callName(owner) : T.owner;
  },
});
