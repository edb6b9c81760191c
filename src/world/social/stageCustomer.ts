// Bringing a resident to the player's counter as a customer: an invited
// acquaintance, a circle person just let in, or a story's actor.

import { goodsCatalog } from '../../content';
import { simMethods } from '../extendSim';
import type { Person } from '../records';

declare module '../Sim' {
  interface Sim {
    /** Sends the resident to the nearest serving stall (else the ticket stand) as a customer; the person's id, or null. */
    stageCustomer(rid: number): number | null;
  }
}

/** A staged customer waits at least this long. */
const STAGED_PATIENCE = 90;

simMethods({
  stageCustomer(rid: number): number | null {
    const resident = this.resident(rid);
    if (!resident || this.people.some((p) => p.rid === rid && p.state !== 'gone')) return null;
    const heroX = this.hero.x;
    const stalls = this.ownedSlots
      .filter((s) => this.slotServing(s.index) && s.stock > 0 && this.stallOpen(s))
      .sort((a, b) => Math.abs(this.counterX(a) - heroX) - Math.abs(this.counterX(b) - heroX));
    let person: Person | null = null;
    if (stalls.length > 0) person = this.spawnStallCustomer(stalls[0], true);
    else if (this.selling) person = this.spawnGoodsBuyer(goodsCatalog.list()[0], true);
    if (!person) return null;
    this.applyResident(person, resident);
    person.patience = Math.max(person.patience, STAGED_PATIENCE);
    person.patienceMax = Math.max(person.patienceMax, person.patience);
    if (this.soc.tier(rid) >= 1) this.socialGuests.add(person.id);
    return person.id;
  },
});
