import type { Person, Sim } from '../../world';

/** A shopper stands at a shop's door when its door x is this near. */
const DOOR_REACH = 2;

/**
 * What the shop fronts need of the street's people, gathered in one pass a
 * frame for the whole row: the houses whose keeper is out on the street and
 * the people shopping at a door.
 */
export class FrontPeople {
  /** Keys of the houses whose keeper is out (not gone, not going back in). */
  readonly keepersOut = new Set<string>();
  /** People shopping at a door, in the world's order. */
  readonly shoppers: Person[] = [];

  /** Reads the world's people afresh. */
  gather(sim: Sim): this {
    this.keepersOut.clear();
    this.shoppers.length = 0;
    for (const p of sim.people) {
      if (p.neighborKey && p.state !== 'gone' && p.state !== 'entering') this.keepersOut.add(p.neighborKey);
      if (p.state === 'shopping' && p.doorX !== null) this.shoppers.push(p);
    }
    return this;
  }

  /** The first person shopping at that door, or null. */
  shopperAt(door: number): Person | null {
    return this.shoppers.find((p) => p.doorX !== null && Math.abs(p.doorX - door) <= DOOR_REACH) ?? null;
  }
}
