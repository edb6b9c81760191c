// Cooking and serving a dish at a lot: the most impatient ordered customer
// gets the next portion, the dish is cooked step by step, and when it is
// done the customer pays, takes it and leaves or sits down at a table.

import { roundHalfUp } from '../../../shared';
import { buildSteps, dishById } from '../../../content';
import type { Dish } from '../../../content';
import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person, Slot, WorkSeq, Worker } from '../../records';
import { setOff } from '../../walking';
import { stallOf } from '../stallNames';
import { saleTexts } from '../texts';
import { heroSpeaking } from './speech';

declare module '../../Sim' {
  interface Sim {
    /** The hero's cooking at a lot: the work while cooking, null with nothing to do or once served. */
    serveStall(slot: Slot, dt: number, speed: number, tip: boolean): WorkSeq | null;
    /** Gives the dish of a customer who left to the next one waiting for it; null when nobody is. */
    reassignDish(slot: Slot, dishId: string | null, lostPerson: Person | null): Person | null;
  }
}

const LINE_CHANCE = 0.45;
const LOST_LINE_CHANCE = 0.8;
const REP_PER_DISH = 0.02;
const BIG_TIP_MIN = 5;
const BIG_TIP_SHARE = 0.25;

export function patienceRatio(p: Person): number {
  return p.patienceMax > 0 ? p.patience / p.patienceMax : 0;
}

/** The lot's customers who ordered and wait for their dish. */
export function orderedAt(sim: Sim, slot: Slot): Person[] {
  return sim.people.filter((p) => p.slotIndex === slot.index && p.kind === 'stall' && p.state === 'ordered');
}

export function cookingSteps(dish: Dish): WorkSeq {
  return { steps: buildSteps(dish).map((s) => ({ ...s })), step: 0, t: 0 };
}

/** Hands the next portion to a customer, who is then being served. */
export function startDish(sim: Sim, slot: Slot, person: Person): void {
  slot.stock -= 1;
  person.state = 'served';
  sim.emit('stall', 'cooking', slot.index, { kind: slot.stallId ?? '', dishId: person.dishId ?? '' });
}

/** A served dish: the money, the books, the lot's day and the customer's way out. */
export function finishDish(
  sim: Sim,
  slot: Slot,
  person: Person,
  dish: Dish,
  tip: number,
  by: string,
  server: Worker | null,
): void {
  const amount = dish.price + tip;
  slot.revenue += amount;
  sim.receive(`stall.${slot.index}`, saleTexts.dish(stallOf(slot)?.short ?? ''), amount, { qty: 1, by });
  const stats = sim.slotStats(slot.index);
  stats.revenue += amount;
  stats.served += 1;
  stats.tips += tip;
  if (tip > 0 && tip >= Math.max(BIG_TIP_MIN, BIG_TIP_SHARE * dish.price)) {
    const text = saleTexts.tipPops[sim.rand() < 0.5 ? 0 : 1];
    sim.shopDrama(`tip.${slot.index}`, text, person.x, person.y - 280, 0xd99a1e, 25, 0.08, 38);
  }
  sim.socialSale(person, amount);
  sim.bumpRep(slot.index, REP_PER_DISH);
  sim.emit('money', 'earned', person.id, { amount, tip, x: person.x, y: person.y - 220, slotIndex: slot.index });
  sim.emit('customer', 'served', person.id, { kind: slot.stallId ?? '', dishId: dish.id, x: person.x, y: person.y });
  sim.rememberMeal(person, slot, dish.id, dish.name);
  person.holding = dish.id;
  if (!server && !heroSpeaking(sim.hero)) sim.talk(sim.hero, 'hero.serveName', LINE_CHANCE);
  if (person.vehicleId !== null) {
    setOff(person, 'back');
  } else {
    const away = person.x >= sim.counterX(slot) ? 1 : -1;
    setOff(person, 'leaving');
    person.exitX = sim.offscreenX(away, person.x);
  }
  sim.maybeDineIn(person, slot);
  if (sim.isService(slot, dish.id)) sim.serviceDone(slot, person, server);
}

simMethods({
  serveStall(slot: Slot, dt: number, speed: number, tip: boolean): WorkSeq | null {
    const station = slot.station;
    if (!station.work) {
      const waiting = orderedAt(this, slot);
      if (waiting.length === 0) return null;
      const person = waiting.reduce((a, b) => (patienceRatio(b) < patienceRatio(a) ? b : a));
      if (!person.dishId) return null;
      if (slot.stock <= 0) {
        if (!heroSpeaking(this.hero)) this.talk(this.hero, 'supply.out');
        return null;
      }
      startDish(this, slot, person);
      station.dishId = person.dishId;
      station.forCustomer = person.id;
      station.work = cookingSteps(dishById(person.dishId));
    }

    let person = station.forCustomer === null ? undefined : this.personById(station.forCustomer);
    if (!person || person.state !== 'served') {
      const next = this.reassignDish(slot, station.dishId, person ?? null);
      if (!heroSpeaking(this.hero)) this.talk(this.hero, 'hero.lost', LOST_LINE_CHANCE);
      if (!next) {
        resetStation(slot);
        return null;
      }
      station.forCustomer = next.id;
      person = next;
    }

    const work = station.work as WorkSeq;
    const dishId = station.dishId as string;
    if (this.serviceServe(slot, person, null, dishId, dt)) return work;
    if (!this.advance(work, dt * speed)) return work;

    const dish = dishById(dishId);
    const tipAmount = tip ? roundHalfUp(dish.price * person.tipRate * Math.max(0, patienceRatio(person))) : 0;
    finishDish(this, slot, person, dish, tipAmount, this.playerName || saleTexts.owner, null);
    resetStation(slot);
    return null;
  },

  reassignDish(slot: Slot, dishId: string | null, lostPerson: Person | null): Person | null {
    const candidates = orderedAt(this, slot).filter(
      (p) => p.dishId === dishId && p !== lostPerson && p.id !== slot.station.forCustomer && !this.claimed(p),
    );
    if (candidates.length === 0) {
      if (dishId) slot.stock += 1;
      return null;
    }
    const next = candidates.reduce((a, b) => (patienceRatio(b) < patienceRatio(a) ? b : a));
    next.state = 'served';
    return next;
  },
});

function resetStation(slot: Slot): void {
  slot.station.dishId = null;
  slot.station.forCustomer = null;
  slot.station.work = null;
}
