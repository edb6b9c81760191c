// The staff's step: wages accrue, buyers are matched to sellers, then every
// worker in turn speaks, stumbles, flees a scare, keeps his shift, runs an
// errand or takes a break, lines up at a prize ceremony, or does his job.

import { simMethods } from '../../../extendSim';
import type { Sim } from '../../../Sim';
import type { Worker } from '../../../records';
import { accrueWages, grumble } from '../payroll';
import { stepSpeech } from '../speech';
import { lotWorkerStep, waitingByLot } from './lotWork';
import { sellerStep } from './sellers';

declare module '../../../Sim' {
  interface Sim {
    updateWorkers(dt: number): void;
  }
}

const LINE_GAP = 55;
const LINE_START = 70;
const ROW_DEPTH = 18;

function stepAct(worker: Worker, dt: number): void {
  const act = worker.act;
  if (!act) return;
  act.t -= dt;
  if (act.t <= 0) worker.act = null;
}

/** A scare sends the worker running to the panic point, where he waits it out. */
function panicStep(sim: Sim, worker: Worker, dt: number): boolean {
  const panic = worker.panic;
  if (!panic) return false;
  panic.t -= dt;
  if (panic.t <= 0) {
    worker.panic = undefined;
    return false;
  }
  if (sim.moveWorker(worker, panic.x, panic.y, dt)) worker.pose = 'idle';
  return true;
}

/** Sellers line up either side of a prize ceremony, two by two, facing the middle. */
function lineUp(sim: Sim, worker: Worker, dt: number): boolean {
  const ceremony = sim.ceremony;
  if (!ceremony || worker.goodsId === null) return false;
  const side = worker.index % 2 === 0 ? -1 : 1;
  const row = Math.floor(worker.index / 2);
  const x = ceremony.x + side * (LINE_START + LINE_GAP * row);
  const y = sim.config.facadeY + 40 + ROW_DEPTH * row;
  if (sim.moveWorker(worker, x, y, dt)) worker.dir = side > 0 ? -1 : 1;
  return true;
}

simMethods({
  updateWorkers(dt: number): void {
    // Wages, grumbles and the sellers' matching are all about workers: a street without staff has none of them.
    if (this.workers.length === 0) return;
    const speed = this.config.staffSpeed * this.staffMorale();
    const active = this.phase !== 'summary';
    if (active) accrueWages(this, dt);
    grumble(this, dt);
    const matches = this.dispatchGoods();
    const waiting = waitingByLot(this);
    for (const worker of this.workers) {
      stepSpeech(worker, dt);
      stepAct(worker, dt);
      if (typeof worker.stumble === 'number') {
        this.updateStumble(worker, dt);
        continue;
      }
      if (panicStep(this, worker, dt)) continue;
      const home = this.workerHome(worker);
      if (this.updateShift(worker, home, dt)) continue;
      if (active && (this.updateErrand(worker, home, dt) || this.updateBreak(worker, home, dt))) continue;
      if (lineUp(this, worker, dt)) continue;
      if (worker.slot !== null) lotWorkerStep(this, worker, home, dt, speed, waiting);
      else sellerStep(this, worker, home, matches.get(worker), dt, speed);
    }
  },
});
