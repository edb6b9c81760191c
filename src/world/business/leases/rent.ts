// The rented places, what each costs per period, what it is called, who
// owns it, and how long a debt on it may still run.

import { roundHalfUp } from '../../../shared';
import { buildingOwnerLook, callName, goodsCatalog } from '../../../content';
import type { Look } from '../../../shared';
import { clamp } from '../../core/clamp';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import { shortOrName, stallOf } from '../stallNames';
import type { LeaseDebt, Place } from './index';
import { leaseTexts as T } from './texts';
import { residentLook } from './visitScene';

export interface LeaseOwner {
  rid: number | null;
  name: string;
  look: Look;
}

declare module '../../Sim' {
  interface Sim {
    /** The ticket stand, then every owned lot in lot order. */
    leasePlaces(): Place[];
    /** Rent per period (k); 0 for a place with nothing on it. */
    leaseRent(place: Place): number;
    leaseName(place: Place): string;
    leaseOwner(place: Place): LeaseOwner;
    /** The landlord's resident id of a place, or null when nobody is known. */
    landlordOf(place: Place): number | null;
    /** Days left before the debt is overdue (negative once it is). */
    leaseLeft(debt: LeaseDebt): number;
    /** Every lease debt together. */
    leaseOwed(): number;
    /** Gives start days to the places of a save made before leases were kept. */
    leaseMigrate(): void;
  }
}

export const BOOTH: Place = 'booth';
const MOST_TICKET_LEVEL = 3;
const MOST_TIER = 4;
const DEAR_STALL = 500;
const LOT_STEP = 0.05;
const MOST_LOT_STEPS = 10;

const boothOwnerLook: Readonly<Look> = Object.freeze({ ...buildingOwnerLook, shirt: 0x6b8f9a, head: 'hairNeat' });

export function placeOfSlot(index: number): Place {
  return `slot.${index}`;
}

/** A lot's rent per period at that tier for a stall kind of that base cost, to the nearest 10 k. */
export function lotRent(tier: number, baseCost: number, index: number, mult = 1): number {
  const raw = Sim.LEASE_BASE[tier] * (1 + baseCost / DEAR_STALL) * (1 + LOT_STEP * Math.min(MOST_LOT_STEPS, index)) * mult;
  return roundHalfUp(raw / 10) * 10;
}

/** The lot index of a place, or null for the stand. */
export function slotOfPlace(place: Place): number | null {
  if (!place.startsWith('slot.')) return null;
  const index = Number(place.slice(5));
  return Number.isInteger(index) && index >= 0 ? index : null;
}

simMethods({
  leasePlaces(): Place[] {
    return [BOOTH, ...this.ownedSlots.map((s) => placeOfSlot(s.index))];
  },

  leaseRent(place: Place): number {
    const index = slotOfPlace(place);
    if (index === null) {
      const tickets = goodsCatalog.list()[0];
      const level = tickets ? this.goodsLevel(tickets.id) : 0;
      return Sim.LEASE_BOOTH[clamp(level, 0, MOST_TICKET_LEVEL)];
    }
    const slot = this.slots[index];
    const def = stallOf(slot);
    if (!slot || !def) return 0;
    const tier = clamp(slot.setup?.up?.to ?? slot.tier, 1, MOST_TIER);
    return lotRent(tier, def.baseCost, index, this.leases.good[place]?.mult ?? 1);
  },

  leaseName(place: Place): string {
    const index = slotOfPlace(place);
    if (index === null) return T.boothName;
    const name = T.lotName(shortOrName(stallOf(this.slots[index])) || T.lotStallFallback);
    const house = this.houseAtSlot(index);
    return house ? name + T.houseNumber(house.no) : name;
  },

  landlordOf(place: Place): number | null {
    const index = slotOfPlace(place);
    if (index === null) return null;
    const recorded = this.takeover.landlord?.[place];
    if (recorded) return recorded;
    return this.dealPeople({ kind: 'build', slot: index, tier: 1 })[0]?.rid ?? null;
  },

  leaseOwner(place: Place): LeaseOwner {
    if (slotOfPlace(place) === null) return { rid: null, name: T.boothOwner, look: { ...boothOwnerLook } };
    const rid = this.landlordOf(place);
    const r = rid === null ? null : this.resident(rid);
    return { rid: r ? r.id : null, name: r ? callName(r) : T.landlordFallback, look: residentLook(r) };
  },

  leaseLeft(debt: LeaseDebt): number {
    return debt.since + (debt.grace ?? Sim.LEASE_GRACE) + debt.ext - this.day;
  },

  leaseOwed(): number {
    return this.leases.debts.reduce((sum, d) => sum + d.amount, 0);
  },

  leaseMigrate(): void {
    const today = this.day;
    const missing = this.leasePlaces().filter((place) => this.leases.from[place] === undefined);
    // Spread one place a day, so that an old save does not owe every rent at once.
    missing.forEach((place, k) => {
      if (today > Sim.LEASE_DAYS) this.leases.from[place] = today + 1 + k - Sim.LEASE_DAYS;
      else this.leases.from[place] = place === BOOTH ? Math.min(1, today) : today + k;
    });
  },
});
