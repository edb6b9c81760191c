// A worker's lunch break: hunger and tiredness grow while he works; at meal
// times, or when very hungry, he goes to eat at another of the player's
// stalls (buying the dish like any customer) or at a shop nearby, one
// worker at a time, and only when his post is covered.

import { simMethods } from '../../../extendSim';
import type { Sim } from '../../../Sim';
import type { Worker } from '../../../records';
import { orderedAt } from '../../sales/serving';
import { speaking } from '../speech';
import { staffTexts } from '../texts';
import { EAT_JITTER, EAT_SECS, lunchPlace, mealTime, servePortion, type Lunch } from './lunch';

declare module '../../../Sim' {
  interface Sim {
    /** The worker's break; true when it took him over this step. */
    updateBreak(worker: Worker, home: { x: number; y: number }, dt: number): boolean;
  }
}

const MEALS = [
  [10.5, 13.5],
  [17, 19.5],
] as const;
const HUNGRY_AT_MEALS = 1;
const HUNGRY = 1.6;
const MAX_NEED = 2;
const TIRED_TALK = 1;
const TIRED_TALK_RATE = 0.05;
const TIRED_RELIEF = 0.4;
const REST_RELIEF = 0.6;
const BUYER_NEAR = 700;
const LUNCH_REACH = 1100;

export function breakOf(actor: { brk?: Lunch | null }): Lunch | null {
  return actor.brk ?? null;
}

/** b works at a's post: the same lot, or for a seller the same goods kind. */
export function samePost(a: Worker, b: Worker): boolean {
  return a.slot !== null ? b.slot === a.slot : b.goodsId === a.goodsId;
}

function waitedFor(sim: Sim, worker: Worker): boolean {
  if (worker.slot !== null) {
    const slot = sim.slots[worker.slot];
    return slot ? orderedAt(sim, slot).length > 0 : false;
  }
  return sim.people.some(
    (p) =>
      p.kind === 'goods' &&
      p.goodsId === worker.goodsId &&
      (p.state === 'waving' || p.state === 'buying') &&
      Math.abs(p.x - worker.x) <= BUYER_NEAR,
  );
}

/** Whether the worker may leave for lunch now. */
function mayBreak(sim: Sim, worker: Worker): boolean {
  const hero = sim.hero;
  const working = sim.workers.filter((w) => w.shift === 'working');
  const covered =
    working.some((w) => w !== worker && samePost(worker, w) && !breakOf(w)) ||
    (worker.slot !== null && hero.atSlot === worker.slot);
  if (waitedFor(sim, worker) && !covered && worker.hunger < HUNGRY) return false;
  if (breakOf(hero) || sim.workers.some((w) => w !== worker && breakOf(w))) return false;
  return !(working.length === 1 && hero.atSlot === null && !hero.task);
}

function eat(sim: Sim, worker: Worker, lunch: Lunch): void {
  lunch.phase = 'eat';
  lunch.t = -EAT_JITTER * sim.rand();
  const slot = lunch.slot === undefined ? undefined : sim.slots[lunch.slot];
  const dish = servePortion(sim, slot);
  if (slot && dish) {
    const text = staffTexts.lunchBought(worker.name, dish.name);
    sim.receive(`stall.${slot.index}`, text, dish.price, { by: worker.name });
    sim.emit('money', 'earned', slot.index, { amount: dish.price, tip: 0, slotIndex: slot.index });
  }
  worker.snack = dish?.id ?? null;
  sim.workerSay(worker, 'staff.eat');
}

simMethods({
  updateBreak(worker: Worker, home: { x: number; y: number }, dt: number): boolean {
    if (worker.shift !== 'working') {
      worker.brk = null;
      worker.snack = null;
      return false;
    }
    const hours = this.hoursPerSecond * dt;
    worker.hunger = Math.min(MAX_NEED, worker.hunger + hours / 4);
    worker.tired = Math.min(MAX_NEED, worker.tired + hours / 6);

    let lunch = breakOf(worker);
    if (!lunch) {
      if (worker.task || worker.work || worker.servingId !== null) return false;
      const threshold = mealTime(this.hour, MEALS) ? HUNGRY_AT_MEALS : HUNGRY;
      if (worker.hunger < threshold) {
        if (!speaking(worker) && worker.tired > TIRED_TALK && this.rand() < dt * TIRED_TALK_RATE) {
          this.workerSay(worker, 'staff.tired');
          worker.tired -= TIRED_RELIEF;
        }
        return false;
      }
      if (!mayBreak(this, worker)) return false;
      lunch = lunchPlace(this, worker.x, { except: worker.slot, manned: false, reach: LUNCH_REACH });
      if (!lunch) return false;
      worker.brk = lunch;
      worker.helping = undefined;
      this.workerSay(worker, 'staff.hungry');
    }

    lunch.t += dt;
    if (lunch.phase === 'go') {
      if (this.moveWorker(worker, lunch.x, lunch.y, dt)) eat(this, worker, lunch);
    } else if (lunch.phase === 'eat') {
      worker.pose = 'idle';
      if (lunch.t >= EAT_SECS) {
        lunch.phase = 'back';
        worker.hunger = 0;
        worker.tired = Math.max(0, worker.tired - REST_RELIEF);
        worker.snack = null;
        this.workerSay(worker, 'staff.back');
      }
    } else if (this.moveWorker(worker, home.x, home.y, dt)) {
      worker.brk = null;
    }
    return true;
  },
});

