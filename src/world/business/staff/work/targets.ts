// Who serves whom: the buyers and suppliers that staff or the hero have
// taken on, the lots their own staff mind, and the repair of a serving
// target that went missing (the dish goes to the next customer waiting).

import { simMethods } from '../../../extendSim';
import type { Sim } from '../../../Sim';
import type { Person, Worker } from '../../../records';

declare module '../../../Sim' {
  interface Sim {
    /** A worker serves the person, or the hero is selling to or receiving from him. */
    claimed(person: Person): boolean;
    /** A worker of the lot is at work and not on a break. */
    slotManned(slotIndex: number): boolean;
    /** Sends staff whose serving target vanished on to the next customer, or back to their posts. */
    guardTargets(dt: number): void;
  }
}

/** Seconds a serving target may be missing before the server gives up on it. */
const LOST_AFTER = 1.5;

/** The state a worker's target must be in while he serves it. */
function expectedState(worker: Worker): string {
  if (worker.slot !== null) return 'served';
  return worker.task?.kind === 'toSupplier' || worker.task?.kind === 'receive' ? 'delivering' : 'buying';
}

function guardWorker(sim: Sim, worker: Worker, dt: number): void {
  if (worker.servingId === null) {
    worker.lostT = 0;
    return;
  }
  const target = sim.personLive(worker.servingId);
  if (target && target.state === expectedState(worker)) {
    worker.lostT = 0;
    return;
  }
  worker.lostT = (worker.lostT ?? 0) + dt;
  if (worker.lostT <= LOST_AFTER) return;
  worker.lostT = 0;
  sim.workerSay(worker, 'staff.lost');
  const slot = worker.slot === null ? undefined : sim.slots[worker.slot];
  const next = slot && worker.work && worker.dishId ? sim.reassignDish(slot, worker.dishId, target ?? null) : null;
  if (next) {
    worker.servingId = next.id;
    return;
  }
  worker.servingId = null;
  worker.dishId = null;
  worker.work = null;
  if (worker.goodsId) worker.task = { kind: 'return' };
}

function guardStations(sim: Sim, dt: number): void {
  for (const slot of sim.ownedSlots) {
    const station = slot.station;
    const id = station.forCustomer;
    const target = id === null ? undefined : sim.personLive(id);
    if (id === null || target?.state === 'served') {
      sim.stationLost.delete(slot.index);
      continue;
    }
    const lost = (sim.stationLost.get(slot.index) ?? 0) + dt;
    if (lost <= LOST_AFTER) {
      sim.stationLost.set(slot.index, lost);
      continue;
    }
    sim.stationLost.delete(slot.index);
    const next = sim.reassignDish(slot, station.dishId, target ?? null);
    if (next) station.forCustomer = next.id;
    else Object.assign(station, { dishId: null, forCustomer: null, work: null });
  }
}

simMethods({
  claimed(person: Person): boolean {
    if (this.workers.some((w) => w.servingId === person.id)) return true;
    const task = this.hero.task;
    return (task?.kind === 'sell' || task?.kind === 'receive') && task.personId === person.id;
  },

  slotManned(slotIndex: number): boolean {
    return this.workers.some((w) => w.slot === slotIndex && w.shift === 'working' && !w.brk);
  },

  guardTargets(dt: number): void {
    for (const worker of this.workers) guardWorker(this, worker, dt);
    guardStations(this, dt);
  },
});
