// A walker passing the lots decides whether to buy: hunger by the hour, its
// own taste and budget, the lot's standing, strength, queue and prices.

import { dishesOf, goodsCatalog } from '../../content';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person, Slot } from '../records';
import { buyerPlace } from './buyerPlaces';
import { laterPersonFields } from '../core/people';

declare module '../records' {
  interface Person {
    /** Lots already considered as a shop; −1 for the ticket stand. */
    eyed?: number[];
  }
}

laterPersonFields('eyed');

declare module '../Sim' {
  interface Sim {
    /** True when the walker turned customer of a lot or buyer at the stand. */
    maybeBecomeCustomer(person: Person): boolean;
  }
}

const DECIDERS = new Set(['passer', 'resident', 'atm']);
const NEAR_HOME = 300;
const LOOK_AHEAD = 420;
const STAND_REACH = 320;
/** Below the walkers' lines (toward the road) nobody stops to buy. */
const BELOW_LINES = 24;
/** The stand's mark in a walker's list of places already considered. */
export const STAND_EYED = -1;

/** Queue factor: a short queue draws people, a long one puts them off. */
export function queueFactor(queue: number): number {
  if (queue === 0) return 0.9;
  if (queue <= 2) return 1.15;
  return Math.max(0.4, 1.15 - 0.2 * (queue - 2));
}

/** Price factor: full within the budget, falling by 4 % per k over it, to at least 0.2. */
export function priceFactor(price: number, budget: number): number {
  return price <= budget ? 1 : Math.max(0.2, 1 - (price - budget) / 25);
}

function averagePrice(slot: Slot): number {
  const dishes = dishesOf(slot.stallId as string, slot.tier);
  if (dishes.length === 0) return 0;
  return dishes.reduce((sum, d) => sum + d.price, 0) / dishes.length;
}

function lotScore(sim: Sim, slot: Slot, n: number, hunger: number, budget: number): number {
  const stall = slot.stallId as string;
  const taste = ((n >>> stall.length % 7) % 5) / 4;
  const strength = Math.min(2.2, sim.tierOf(slot).demand * (1 + 0.15 * slot.staff));
  return (
    0.45 *
    hunger *
    (0.6 + 0.8 * taste) *
    sim.rep(slot.index) *
    strength *
    queueFactor(sim.queueAt(slot)) *
    priceFactor(averagePrice(slot), budget) *
    sim.weatherDemand(stall)
  );
}

function mayDecide(sim: Sim, p: Person): boolean {
  if (!sim.selling || p.mounted || p.kind === 'animal' || p.vendor || p.followId !== null) return false;
  if (p.body === 'kid' || p.defId === 'hocsinh' || !DECIDERS.has(p.kind)) return false;
  if (p.y > sim.config.walkY + BELOW_LINES) return false;
  return !(p.kind === 'resident' && Math.abs(p.x - p.stopX) < NEAR_HOME);
}

function considerStand(sim: Sim, p: Person, eyed: number[]): boolean {
  const goods = goodsCatalog.list()[0];
  const stand = sim.config.standX;
  if (!goods || eyed.includes(STAND_EYED)) return false;
  if (Math.abs(stand - p.x) > STAND_REACH || (stand - p.x) * p.dir <= 0) return false;
  eyed.push(STAND_EYED);
  const odds = (0.15 + 0.1 * (sim.goodsStaff[goods.id] ?? 0)) * Math.min(2, sim.levelOf(goods).demand);
  if ((sim.stock.get(goods.id) ?? 0) <= 0 || sim.rand() >= odds) return false;
  const place = buyerPlace(sim);
  if (place === null) return false;
  p.kind = 'goods';
  p.goodsId = goods.id;
  p.stopX = place;
  p.patience = 28;
  p.patienceMax = 28;
  p.approach = false;
  return true;
}

simMethods({
  maybeBecomeCustomer(p: Person): boolean {
    if (!mayDecide(this, p)) return false;
    const n = Math.imul(p.id, 2654435761) >>> 0;
    const budget = 18 + (n % 30);
    const hunger = this.appetite(this.hour) * (1 - 0.6 * this.weather.rain);
    const eyed = (p.eyed ??= []);
    let best: Slot | null = null;
    let bestScore = 0;
    const slots = this.slots;
    for (let i = 0; i < slots.length; i++) {
      const slot = slots[i];
      if (!slot.stallId) continue;
      const ahead = (this.counterX(slot) - p.x) * p.dir;
      if (ahead < 0 || ahead > LOOK_AHEAD || eyed.includes(slot.index)) continue;
      eyed.push(slot.index);
      if (slot.setup || slot.stock <= 0 || !this.slotServing(slot.index) || this.queueFull(slot)) continue;
      const score = lotScore(this, slot, n, hunger, budget);
      if (score > bestScore) {
        best = slot;
        bestScore = score;
      }
    }
    if (best && this.rand() < bestScore) {
      p.kind = 'stall';
      p.slotIndex = best.index;
      p.state = 'toStall';
      p.stopX = this.counterX(best);
      p.patience = 24 + 10 * Math.min(1.5, this.rep(best.index));
      p.patienceMax = p.patience;
      return true;
    }
    return considerStand(this, p, eyed);
  },
});
