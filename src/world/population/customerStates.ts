// Customers at the lots and buyers at the stand: finding a place at the
// counter and ordering, waiting with fraying patience, eating at a table,
// and companions who join their friend's order.

import { dishesOf, stallCatalog } from '../../content';
import type { Dish } from '../../content';
import type { Sim } from '../Sim';
import type { Person, Slot } from '../records';
import { registerStates } from '../streetLife/personStates';
import { pick } from '../core/pick';
import { streetTexts } from '../streetLife/streetTexts';
import { laterPersonFields } from '../core/people';

declare module '../records' {
  interface Person {
    /** Index of its place at a counter. */
    standSpot?: number;
    /** How cross a waiting customer has grown: 1 impatient, 2 fuming. */
    fume?: 1 | 2;
  }
  interface PersonStates {
    toStall: true;
    ordered: true;
    waving: true;
    dining: true;
    served: true;
    buying: true;
    delivering: true;
  }
}

laterPersonFields('standSpot', 'fume');

const SHOP_PLACES = [-150, 150, -60, 60, -240, 240];
const STALL_PLACES = [-110, 110, -190, 190, 40, -40];
const HOLDING_PLACE = new Set(['toStall', 'ordered', 'served']);
/** Buyers the player is serving or about to serve: at a counter, waving from the kerb, waiting for a dish. */
export const SERVED_STATES: ReadonlySet<string> = new Set(['waving', 'buying', 'ordered', 'served']);
const REGULAR_MEALS = 2;
const REPLY_AFTER = 2.2;
const GRIPE_REACH = 260;
const GRIPE_SHARE = 0.15;
const RED = 0xd9544d;
const GREEN = 0x3e8e41;

function placesOf(sim: Sim, slot: Slot): number[] {
  const art = sim.tierOf(slot).art;
  return art === 'shop' || art === 'building' ? SHOP_PLACES : STALL_PLACES;
}

/** The first counter place no other customer of the lot holds, else any. */
function claimPlace(sim: Sim, p: Person, slot: Slot): number {
  const places = placesOf(sim, slot);
  const held = (i: number) =>
    sim.people.some(
      (o) => o !== p && o.kind === 'stall' && o.slotIndex === slot.index && HOLDING_PLACE.has(o.state) && o.standSpot === i,
    );
  for (let i = 0; i < places.length; i++) if (!held(i)) return i;
  return Math.floor(sim.rand() * places.length);
}

function menuOf(slot: Slot): Dish[] {
  const stall = slot.stallId as string;
  const menu = dishesOf(stall, slot.tier);
  return menu.length > 0 ? menu : stallCatalog.get(stall).dishes;
}

function isRegular(sim: Sim, p: Person, menu: Dish[]): Dish | null {
  if (p.kind !== 'stall' || p.rid === undefined) return null;
  const mem = sim.townMem.mem.get(p.rid);
  if (!mem || mem.fam < REGULAR_MEALS || !mem.fav) return null;
  return menu.find((d) => d.id === mem.fav) ?? null;
}

function order(sim: Sim, p: Person, slot: Slot, cx: number): void {
  const menu = menuOf(slot);
  if (menu.length === 0) {
    sim.goBack(p);
    return;
  }
  let dish = pick(sim, menu);
  const favourite = isRegular(sim, p, menu);
  if (favourite && sim.rand() < 0.7) dish = favourite;
  p.dishId = dish.id;
  p.state = 'ordered';
  const hero = sim.hero;
  const heroHere = hero.atSlot === slot.index;
  if (p.uniform) {
    const key = `uniform.order.${p.uniform}${sim.isRetail(slot) ? '.shop' : ''}`;
    sim.sayLine(p, key, hero, { d: dish.name });
    if (heroHere) sim.sayLater(hero, 'hero.uniform', REPLY_AFTER, p, { d: dish.name });
  } else if (heroHere) {
    if (favourite && !hero.say && sim.rand() < 0.6) {
      sim.talk(hero, 'hero.regular', 1, 2.2, p);
      sim.sayLater(p, 'cust.regular', REPLY_AFTER, hero);
    } else if (sim.rand() < 0.22) {
      sim.converse(p, hero, p.x);
    }
  }
  if (cx !== p.x) p.dir = cx > p.x ? 1 : -1;
  sim.emit('customer', 'ordered', p.id, { kind: slot.stallId as string, dishId: dish.id, slotIndex: slot.index, x: p.x, y: p.y });
}

function toStall(sim: Sim, p: Person, dt: number): void {
  const slot = sim.slots[p.slotIndex];
  if (!slot || !slot.stallId) {
    sim.goBack(p);
    return;
  }
  if (p.standSpot === undefined) p.standSpot = claimPlace(sim, p, slot);
  const cx = sim.counterX(slot);
  const places = placesOf(sim, slot);
  const x = cx + places[p.standSpot % places.length];
  if (sim.walkTo(p, x, sim.config.standY, dt)) order(sim, p, slot, cx);
}

/** Patience runs down while the customer waits, with complaints on the way and a scene at the end. */
function waitServed(sim: Sim, p: Person, dt: number): void {
  p.patience -= dt;
  const share = p.patienceMax > 0 ? p.patience / p.patienceMax : 0;
  if (share < 0.5 && !p.complained) {
    p.complained = true;
    if (p.grumpy) sim.talk(p, 'buyer.grumpy');
    else sim.talk(p, 'buyer.wait', 0.5);
  }
  if (share < 0.3 && (p.fume ?? 0) < 1) {
    sim.talk(p, 'buyer.fume', 1, 2.4);
    p.fume = 1;
  }
  if (share < 0.12 && (p.fume ?? 0) < 2) {
    sim.talk(p, 'buyer.curse', 1, 2.6);
    p.fume = 2;
    p.angry = true;
  }
  if (p.patience > 0) return;
  sim.talk(p, 'buyer.angry', 1, 2.8);
  const text = streetTexts.walkOut[sim.rand() < 0.5 ? 0 : 1];
  sim.shopDrama(`walk.${p.slotIndex}`, text, p.x, p.y - 280, RED, 20, 0.2, 44);
  for (const o of sim.people) {
    if (o === p || (o.state !== 'ordered' && o.state !== 'waving') || Math.abs(o.x - p.x) > GRIPE_REACH) continue;
    o.patience -= GRIPE_SHARE * o.patienceMax;
  }
  sim.sendAway(p, true);
}

function dine(sim: Sim, p: Person, dt: number): void {
  const slot = sim.slots[p.slotIndex];
  if (p.qty < 0) {
    const spot = slot ? sim.tableSpots(slot).find((s) => s.k === p.stopX) : undefined;
    if (spot && !sim.walkTo(p, spot.x, spot.y, dt)) return;
    p.qty = 0;
    if (!spot) {
      p.wait = 0;
    } else {
      p.seated = true;
      p.dir = 1;
    }
  }
  p.wait -= dt;
  if (p.wait > 1.5) {
    if (!p.say && sim.rand() < dt / 14) sim.talk(p, 'diner.eat');
    return;
  }
  if (p.wait > 0) return;
  p.seated = false;
  if (!p.angry && sim.rand() < 0.3) {
    sim.talk(p, 'diner.yum');
    if (sim.rand() < 0.5) {
      const text = streetTexts.yum[sim.rand() < 0.5 ? 0 : 1];
      sim.shopDrama(`yum.${p.slotIndex}`, text, p.x, p.y - 280, GREEN, 35, 0.06, 38);
    }
  }
  if (sim.litters(0.4)) sim.dropLitter(p.x, p.y);
  p.holding = null;
  sim.goBack(p);
}

/** A companion whose friend ordered at a serving lot queues there too. */
export function joinFriend(sim: Sim, p: Person, leader: Person): boolean {
  if (p.pal === undefined || leader.kind !== 'stall' || leader.state !== 'ordered') return false;
  const slot = sim.slots[leader.slotIndex];
  if (!slot || !sim.slotServing(slot.index)) return false;
  p.kind = 'stall';
  p.slotIndex = slot.index;
  p.state = 'toStall';
  p.followId = null;
  p.patience = p.patienceMax;
  const service = sim.serviceSceneFor(slot.stallId as string, leader.dishId ?? undefined) !== null;
  const line = service ? 'group.orderSvc' : sim.isRetail(slot) ? 'group.orderShop' : 'group.order';
  sim.sayLater(p, line, 1.2, leader);
  sim.sayLater(p, 'group.treatRe', 7.4, leader);
  sim.sayLater(leader, 'group.treat', 5, p);
  return true;
}

registerStates({
  toStall,
  ordered: waitServed,
  waving: waitServed,
  dining: dine,
  served: () => {},
  buying: () => {},
  delivering: () => {},
});
