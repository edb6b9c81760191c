// A worker's shift: he walks in to his post in the morning, works, and at
// closing time sweeps up, brings the tables in, says goodbye to the hero
// and walks home.

import { Sim } from '../../../Sim';
import { simMethods } from '../../../extendSim';
import type { Worker } from '../../../records';
import { endBroom, sweepAround, type Move } from '../broom';

declare module '../../../Sim' {
  interface Sim {
    /** The shift's own step; true when it took the worker over this step. */
    updateShift(worker: Worker, home: { x: number; y: number }, dt: number): boolean;
  }
}

const CLEAN_RADIUS = 420;
const BESIDE_HERO = 80;
const GOODBYE_SECS = 1.8;
const HOME_DISTANCE = 1400;
/** Beyond this much past the view's edge a walker is out of sight. */
const OUT_OF_SIGHT = 150;

const waitingAtLot = new Set(['ordered', 'served', 'toStall']);

/** Someone still waits for this worker: a customer of his lot, or for a seller any ticket buyer. */
function customersLeft(sim: Sim, worker: Worker): boolean {
  if (worker.slot !== null) {
    return sim.people.some((p) => p.kind === 'stall' && p.slotIndex === worker.slot && waitingAtLot.has(p.state));
  }
  return sim.people.some((p) => p.kind === 'goods' && (p.state === 'waving' || p.state === 'buying'));
}

function closingTime(sim: Sim, worker: Worker): boolean {
  if (sim.phase === 'summary') return true;
  const late = sim.phase === 'closing' || (sim.phase === 'open' && sim.hour >= Sim.SELL_TO);
  return late && !worker.work && worker.servingId === null && !customersLeft(sim, worker);
}

/** Stops work for the day: a table already in hand goes back, one not yet picked up stays. */
function stopWork(sim: Sim, worker: Worker): void {
  worker.shift = 'cleaning';
  worker.task = null;
  endBroom(sim, worker);
  const job = worker.tableJob;
  if (job?.out && job.stage === 1) {
    job.out = false;
    job.t = 0;
  } else if (job?.out) {
    worker.tableJob = null;
  }
}

/** Sweeps up around the post, then brings the lot's tables in; true once nothing is left. */
function cleanUp(sim: Sim, worker: Worker, home: { x: number; y: number }, move: Move, dt: number): boolean {
  if (worker.tableJob) {
    sim.tableCarry(worker, move, dt);
    return false;
  }
  if (!sweepAround(sim, worker, home.x, sim.config.standY + 20, CLEAN_RADIUS, move, dt)) return false;
  const slot = worker.slot === null ? undefined : sim.slots[worker.slot];
  if (!slot || slot.tablesOut <= 0) return true;
  // One worker at a time goes for the next table; the others wait at their posts.
  const fetching = sim.workers.some(
    (w) => w !== worker && w.slot === slot.index && w.tableJob && !w.tableJob.out && w.tableJob.stage === 0,
  );
  if (fetching) move(home.x, home.y);
  else worker.tableJob = { slot: slot.index, out: false, stage: 0, t: 0 };
  return false;
}

simMethods({
  updateShift(worker: Worker, home: { x: number; y: number }, dt: number): boolean {
    const move: Move = (x, y) => this.moveWorker(worker, x, y, dt);
    switch (worker.shift) {
      case 'off':
        return true;
      case 'arriving':
        if (move(home.x, home.y)) {
          worker.shift = 'working';
          this.workerSay(worker, 'staff.hello');
        }
        return true;
      case 'working':
        if (!closingTime(this, worker)) return false;
        stopWork(this, worker);
        return true;
      case 'cleaning':
        if (cleanUp(this, worker, home, move, dt)) {
          worker.shift = 'goodbye';
          worker.shiftTimer = 0;
        }
        return true;
      case 'goodbye': {
        const hero = this.hero;
        const side = worker.x < hero.x ? -1 : 1;
        if (worker.shiftTimer === 0 && !move(hero.x + side * BESIDE_HERO, hero.y)) return true;
        if (worker.shiftTimer === 0) {
          worker.dir = side > 0 ? -1 : 1;
          this.workerSay(worker, 'staff.bye');
          this.talk(hero, 'hero.bye');
        }
        worker.shiftTimer += dt;
        if (worker.shiftTimer >= GOODBYE_SECS) {
          worker.shift = 'leaving';
          worker.shiftTimer = 0;
        }
        return true;
      }
      case 'leaving': {
        const right = worker.index % 2 === 1;
        const x = right ? this.viewRight + HOME_DISTANCE : this.viewLeft - HOME_DISTANCE;
        const there = move(x, this.config.walkY);
        const outOfSight = worker.x > this.viewRight + OUT_OF_SIGHT || worker.x < this.viewLeft - OUT_OF_SIGHT;
        if (there || outOfSight) worker.shift = 'off';
        return true;
      }
    }
  },
});
