// A stall worker serving at his lot: the ordered customer nearest to him
// (the impatient ones first) gets the next portion. Staff earn no tips.

import { dishById } from '../../../content';
import { simMethods } from '../../extendSim';
import type { Slot, Worker } from '../../records';
import { cookingSteps, finishDish, orderedAt, patienceRatio, startDish } from './serving';

declare module '../../Sim' {
  interface Sim {
    /** A stall worker's serving step at his lot. */
    workerServeStall(worker: Worker, slot: Slot, dt: number, speed: number, active: boolean): void;
  }
}

/** How many pixels nearer counts as much as an empty patience. */
const IMPATIENCE_PX = 200;

function clearServing(worker: Worker): void {
  worker.servingId = null;
  worker.dishId = null;
  worker.work = null;
}

simMethods({
  workerServeStall(worker: Worker, slot: Slot, dt: number, speed: number, active: boolean): void {
    if (!worker.work) {
      if (!active) {
        worker.pose = 'idle';
        return;
      }
      const waiting = orderedAt(this, slot);
      const score = (p: (typeof waiting)[number]) => Math.abs(p.x - worker.x) - (1 - patienceRatio(p)) * IMPATIENCE_PX;
      const person = waiting.length > 0 ? waiting.reduce((a, b) => (score(b) < score(a) ? b : a)) : undefined;
      if (!person?.dishId || slot.stock <= 0) {
        worker.pose = 'idle';
        return;
      }
      startDish(this, slot, person);
      worker.servingId = person.id;
      worker.dishId = person.dishId;
      worker.work = cookingSteps(dishById(person.dishId));
    }

    let person = worker.servingId === null ? undefined : this.personById(worker.servingId);
    if (!person || person.state !== 'served') {
      const next = this.reassignDish(slot, worker.dishId, person ?? null);
      this.talk(worker, 'staff.lost');
      if (!next) {
        clearServing(worker);
        return;
      }
      worker.servingId = next.id;
      person = next;
    }

    worker.pose = 'work';
    if (Math.abs(person.x - worker.x) > 0) worker.dir = person.x > worker.x ? 1 : -1;
    const dishId = worker.dishId as string;
    if (this.serviceServe(slot, person, worker, dishId, dt)) return;
    if (!this.advance(worker.work, dt * speed)) return;
    finishDish(this, slot, person, dishById(dishId), 0, worker.name, worker);
    clearServing(worker);
  },
});
