// Small facts about people and houses that the Journal and the visits show:
// where someone lives and is now, when they come out, what they are like,
// and the house behind a stall lot.

import { houseIndex } from '../../../shared';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import { CORNER_KEY } from '../../houses/houses';
import { ALLEY_PREFIX } from './Kinship';
import { dealHabitHours, factTexts } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** "nhà số …", "hẻm … · số …", "ngoài phường", or empty for nobody. */
    addressOf(id: number): string;
    /** Where the person is now; x while on the street. */
    whereIs(id: number): { text: string; x: number | null };
    /** When the person usually comes out. */
    habitOf(id: number): string;
    /** The hours the person usually comes out, with their label. */
    habitHours(id: number): Readonly<{ from: number; to: number; label: string }>;
    /** What the person is like, from the resident's numbers. */
    traitsOf(id: number): string;
    /** The house nearest behind a lot, not the corner house. */
    slotHouse(slotIndex: number): { key: string; no: number } | null;
    /** The house number of a lot: its house's, else its index + 1. */
    houseNoOfSlot(slotIndex: number): number;
  }
}

const ALLEY_LANES = 12;
/** A person counts as near a house within this much of its front. */
const NEAR_HOUSE = 5;
/** A lot's house stands within this distance. */
const SLOT_HOUSE_REACH = 700;
const TALKATIVE_ABOVE = 0.65;
const QUIET_BELOW = 0.25;
const GRUMPY_ABOVE = 0.45;
const GENEROUS_ABOVE = 0.7;
const THRIFTY_BELOW = 0.2;

simMethods({
  addressOf(id: number): string {
    const r = this.resident(id);
    if (!r) return '';
    if (r.home !== null) return factTexts.house(houseIndex(r.home));
    const household = this.baseKin.household.get(id);
    if (household?.startsWith(ALLEY_PREFIX)) {
      const n = Number(household.slice(ALLEY_PREFIX.length));
      return factTexts.alley((n % ALLEY_LANES) + 1, Math.floor(n / ALLEY_LANES) * 2 + 1);
    }
    return factTexts.outOfWard;
  },

  whereIs(id: number): { text: string; x: number | null } {
    const p = this.people.find((q) => q.rid === id && q.state !== 'gone' && q.kind !== 'animal');
    if (p) {
      const house = this.houses(p.x - NEAR_HOUSE, p.x + NEAR_HOUSE).find(
        (h) => h.x - NEAR_HOUSE <= p.x && p.x <= h.x + h.w + NEAR_HOUSE,
      );
      return { text: house ? factTexts.onStreetNear(house.no) : factTexts.onStreet, x: p.x };
    }
    return { text: this.resident(id) ? factTexts.at(this.addressOf(id)) : '', x: null };
  },

  habitOf(id: number): string {
    return this.habitHours(id).label;
  },

  habitHours(id: number): Readonly<{ from: number; to: number; label: string }> {
    return dealHabitHours[Sim.hash(id) % dealHabitHours.length];
  },

  traitsOf(id: number): string {
    const r = this.resident(id);
    if (!r) return '';
    const traits: string[] = [];
    if (r.talkative > TALKATIVE_ABOVE) traits.push(factTexts.talkative);
    else if (r.talkative < QUIET_BELOW) traits.push(factTexts.quiet);
    if (r.grumpy > GRUMPY_ABOVE) traits.push(factTexts.grumpy);
    if (r.generous > GENEROUS_ABOVE) traits.push(factTexts.generous);
    else if (r.generous < THRIFTY_BELOW) traits.push(factTexts.thrifty);
    return traits.length > 0 ? traits.join(factTexts.traitJoin) : factTexts.gentle;
  },

  slotHouse(slotIndex: number): { key: string; no: number } | null {
    const slot = this.slots[slotIndex];
    if (!slot) return null;
    let best: { key: string; no: number; d: number } | null = null;
    for (const h of this.houses(slot.x - SLOT_HOUSE_REACH, slot.x + SLOT_HOUSE_REACH)) {
      const d = Math.abs(h.center - slot.x);
      if (h.key !== CORNER_KEY && d <= SLOT_HOUSE_REACH && (!best || d < best.d)) best = { key: h.key, no: houseIndex(h.key), d };
    }
    return best && { key: best.key, no: best.no };
  },

  houseNoOfSlot(slotIndex: number): number {
    return this.slotHouse(slotIndex)?.no ?? slotIndex + 1;
  },
});
