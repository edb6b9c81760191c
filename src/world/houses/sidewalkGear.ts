// What the neighbour shops set out on the sidewalk, and whether a piece is
// out right now (raids pack or seize it).

import type { House } from './houses';
import { simMethods } from '../extendSim';
import type { GearState } from '../records';
import type { Sim } from '../Sim';

export type GearKind = 'table' | 'crate' | 'stool' | 'sack' | 'rack' | 'sign';

export interface GearPiece {
  kind: GearKind;
  x: number;
  y: number;
}

declare module '../Sim' {
  interface Sim {
    /** The gear state of a house, made on first use. */
    gearState(key: string): GearState;
    /** The pieces set out in front of the house; a list shared between calls, never to be changed. */
    gearOf(house: House): readonly GearPiece[];
    gearOut(house: House, index: number): boolean;
    /** The pieces of the house's gear from this index on are out; Infinity while none is. */
    firstGearOut(house: House): number;
  }
}

/** Gear this close to one of the player's counters stays indoors. */
const CLEAR_OF_COUNTER = 330;

function layout(interior: string, a: number, b: number, facadeY: number): GearPiece[] {
  const y0 = facadeY + 44;
  switch (interior) {
    case 'pho':
      return [
        { kind: 'table', x: a + 40, y: facadeY + 96 },
        { kind: 'table', x: b - 20, y: facadeY + 96 },
      ];
    case 'grocery':
      return [
        { kind: 'crate', x: a, y: y0 },
        { kind: 'crate', x: a + 34, y: y0 + 4 },
        { kind: 'stool', x: b, y: y0 },
      ];
    case 'rice':
      return [
        { kind: 'sack', x: a, y: y0 },
        { kind: 'sack', x: a + 30, y: y0 + 2 },
        { kind: 'sack', x: a + 60, y: y0 },
      ];
    case 'stationery':
    case 'candy':
      return [{ kind: 'rack', x: a + 10, y: y0 }];
    case 'repair':
      return [];
    default:
      return [
        { kind: 'sign', x: b, y: y0 + 16 },
        { kind: 'stool', x: a, y: y0 },
      ];
  }
}

function clearOfCounters(sim: Sim, x: number): boolean {
  for (const slot of sim.slots) if (slot.stallId !== null && Math.abs(x - sim.counterX(slot)) <= CLEAR_OF_COUNTER) return false;
  return true;
}

function allClearOfCounters(sim: Sim, gear: readonly GearPiece[]): boolean {
  for (const piece of gear) if (!clearOfCounters(sim, piece.x)) return false;
  return true;
}

const NO_GEAR: readonly GearPiece[] = Object.freeze([]);

/** A house's gear as its shop kind lays it out follows from the house record alone, so it is laid out once per record. */
const laidOut = new WeakMap<House, readonly GearPiece[]>();

function laidOutGear(sim: Sim, house: House): readonly GearPiece[] {
  let gear = laidOut.get(house);
  if (!gear) {
    gear = layout(house.shop.interior, house.shopX + 36, house.shopX + house.shopW - 36, sim.config.facadeY);
    laidOut.set(house, gear);
  }
  return gear;
}

simMethods({
  gearState(key: string): GearState {
    let state = this.neighborGear.get(key);
    if (!state) {
      state = { seizedUntil: -1, packed: false, taken: 0 };
      this.neighborGear.set(key, state);
    }
    return state;
  },

  gearOf(house: House): readonly GearPiece[] {
    if (house.use === 'home' || house.vacant || house.locked || house.shopW <= 0 || this.houseRented(house)) return NO_GEAR;
    const gear = laidOutGear(this, house);
    return allClearOfCounters(this, gear) ? gear : gear.filter((piece) => clearOfCounters(this, piece.x));
  },

  gearOut(house: House, index: number): boolean {
    return index >= this.firstGearOut(house);
  },

  firstGearOut(house: House): number {
    if (!this.shopOpen(house)) return Infinity;
    const state = this.neighborGear.get(house.key);
    if (!state) return 0;
    return state.packed || this.day < state.seizedUntil ? Infinity : state.taken;
  },
});
