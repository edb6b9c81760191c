// What a worker does between customers: tables out in the morning and in
// after a raid, sweeping around his post, the broom to the bin. A customer
// waiting calls him off a chore unless it is already half done.

import { Sim } from '../../../Sim';
import { simMethods } from '../../../extendSim';
import type { Slot, Worker } from '../../../records';
import { orderedAt } from '../../sales/serving';
import { broomOf, endBroom, type Move } from '../broom';
import { samePost } from './breaks';

declare module '../../../Sim' {
  interface Sim {
    /** A chore for an idle worker (lot null for a ticket seller); true when one took him over this step. */
    workerChores(worker: Worker, slot: Slot | null, home: { x: number; y: number }, dt: number, quiet?: boolean): boolean;
    /** Calls the worker off his chore, unless it is too far along to leave. */
    dropChore(worker: Worker): void;
  }
}

/** Seconds a lot may wait for its tables before a worker sets them out even with customers about. */
const TABLE_WAIT = 6;
const EARLY_SWEEP_RADIUS = 460;
const LOT_SWEEP_RADIUS = 600;
const SELLER_SWEEP_RADIUS = 900;
const EARLY_HOURS = 2;
const PACK_LINE = 0.4;

/** A ticket buyer waiting that no one has taken on. */
function buyerWaiting(sim: Sim): boolean {
  return sim.people.some((p) => p.kind === 'goods' && (p.state === 'waving' || p.state === 'buying') && !sim.claimed(p));
}

function colleagues(sim: Sim, worker: Worker): Worker[] {
  return sim.workers.filter((w) => w !== worker && w.shift === 'working' && samePost(worker, w));
}

function startSweep(sim: Sim, worker: Worker, home: { x: number; y: number }, radius: number): void {
  const broom = sim.startBroom(home.x, home.y, radius);
  if (!broom) return;
  worker.broom = broom;
  worker.task = { kind: 'sweep' };
}

function startTable(worker: Worker, slot: Slot, out: boolean): void {
  worker.tableJob = { slot: slot.index, out, stage: 0, t: 0 };
  worker.task = { kind: 'table', slot: slot.index };
}

simMethods({
  workerChores(worker: Worker, slot: Slot | null, home: { x: number; y: number }, dt: number, quiet?: boolean): boolean {
    const calm = quiet ?? (slot ? orderedAt(this, slot).length === 0 : !buyerWaiting(this));
    const move: Move = (x, y) => this.moveWorker(worker, x, y, dt);

    const job = worker.tableJob;
    if (!job && slot && slot.tablesOut > this.tableCount(slot) && !this.raid?.slots?.includes(slot.index)) {
      // Gear beyond what the lot may show (seized or packed by a raid) goes back in.
      startTable(worker, slot, false);
      if (this.rand() < PACK_LINE) this.workerSay(worker, 'raid.staffPack');
    } else if (worker.carryTable && !job && slot) {
      const stash = this.tableStash(slot);
      if (move(stash.x, stash.y)) worker.carryTable = false;
      return true;
    }

    const broom = broomOf(worker);
    if (broom && !calm && broom.phase !== 'dump') {
      endBroom(this, worker);
      worker.task = null;
    }

    if (!worker.task && this.phase === 'open') {
      const early = this.hour < Sim.SELL_FROM + EARLY_HOURS;
      const others = colleagues(this, worker);
      const tables = slot ? this.tableCount(slot) : 0;
      if (early && (!slot || slot.tablesOut === 0) && !others.some((w) => w.task?.kind === 'sweep')) {
        startSweep(this, worker, home, EARLY_SWEEP_RADIUS);
      } else if (
        slot &&
        slot.tablesOut < tables &&
        ![worker, ...others].some((w) => w.carryTable || w.tableJob) &&
        (calm || others.length + 1 >= 2 || (slot.tableWait ?? 0) > TABLE_WAIT)
      ) {
        startTable(worker, slot, true);
      } else if (calm) {
        startSweep(this, worker, home, slot ? LOT_SWEEP_RADIUS : SELLER_SWEEP_RADIUS);
      } else {
        worker.idle = 0;
      }
    }

    if (worker.task?.kind === 'sweep') {
      const running = broomOf(worker);
      if (!running || this.broomStep(worker, running, move, dt)) {
        worker.broom = null;
        worker.task = null;
      } else if (running.phase === 'sweep' || running.phase === 'dump') {
        worker.pose = 'idle';
      }
      return true;
    }
    if (worker.task?.kind === 'table' || worker.tableJob) {
      if (this.tableCarry(worker, move, dt)) worker.task = null;
      return true;
    }
    return false;
  },

  dropChore(worker: Worker): void {
    const task = worker.task;
    if (!task || worker.carryTable || (worker.tableJob && !worker.tableJob.out)) return;
    if (task.kind === 'table') {
      const slot = worker.tableJob ? this.slots[worker.tableJob.slot] : undefined;
      if ((slot?.tableWait ?? 0) > TABLE_WAIT) return;
      worker.tableJob = null;
    } else if (task.kind === 'sweep') {
      if (broomOf(worker)?.phase === 'dump') return;
      endBroom(this, worker);
    } else {
      return;
    }
    worker.task = null;
    worker.act = null;
  },
});
