// Where staff and the hero go to eat: another of the player's stalls that
// is open and has stock, or a noodle, grocery or sweets shop nearby.

import { dishesOf, type Dish } from '../../../../content';
import type { Sim } from '../../../Sim';
import { pick } from '../../../core/pick';
import type { Slot } from '../../../records';
import { stallOf } from '../../stallNames';

export interface Lunch {
  phase: 'go' | 'eat' | 'back';
  x: number;
  y: number;
  t: number;
  /** The lot eaten at; absent at a shop. */
  slot?: number;
  /** Its name, as a worker would say it. */
  place: string;
}

const SHOP_KINDS: ReadonlySet<string> = new Set(['pho', 'grocery', 'candy']);
const SHOP_REACH = 900;
const STALL_PLACE = 'quầy';
/** A meal lasts this long, and up to this much longer. */
export const EAT_SECS = 10;
export const EAT_JITTER = 0.1;

export interface LunchRules {
  /** The lot the eater works at, not eaten at. */
  except: number | null;
  /** Only lots with their own staff at work. */
  manned: boolean;
  /** No place farther than this. */
  reach: number;
}

/** The nearest place to eat from x, or null. */
export function lunchPlace(sim: Sim, x: number, rules: LunchRules): Lunch | null {
  const places: Lunch[] = [];
  for (const slot of sim.ownedSlots) {
    if (slot.index === rules.except || !sim.stallOpen(slot) || slot.stock <= 0) continue;
    if (rules.manned && !sim.slotManned(slot.index)) continue;
    const place = stallOf(slot)?.short || STALL_PLACE;
    places.push({ phase: 'go', x: sim.counterX(slot) + 60, y: sim.config.standY, t: 0, slot: slot.index, place });
  }
  const near = Number.isFinite(rules.reach) ? SHOP_REACH : Infinity;
  const houses = Number.isFinite(near) ? sim.houses(x - near, x + near) : sim.houses(0, sim.reachX);
  for (const house of houses) {
    if (!SHOP_KINDS.has(house.shop.interior) || !sim.shopServing(house) || Math.abs(house.door - x) > near) continue;
    places.push({ phase: 'go', x: house.door, y: sim.config.facadeY + 30, t: 0, place: house.shop.sign.toLowerCase() });
  }
  let best: Lunch | null = null;
  for (const p of places) if (!best || Math.abs(p.x - x) < Math.abs(best.x - x)) best = p;
  return best && Math.abs(best.x - x) <= rules.reach ? best : null;
}

/** A portion of the lot's stock for the eater: a random dish of its tier, or null without stock. */
export function servePortion(sim: Sim, slot: Slot | undefined): Dish | null {
  if (!slot?.stallId || slot.stock <= 0) return null;
  const dishes = dishesOf(slot.stallId, slot.tier);
  if (dishes.length === 0) return null;
  slot.stock -= 1;
  return pick(sim, dishes);
}

/** The meal-time window for hunger to count from the lower threshold. */
export function mealTime(hour: number, windows: ReadonlyArray<readonly [number, number]>): boolean {
  return windows.some(([from, to]) => hour >= from && hour < to);
}
