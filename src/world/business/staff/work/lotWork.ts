// A lot worker's day at work: the first worker receives a new build, staff
// serve their own lot's customers, help out at a busier lot when their own
// is quiet or closed, and keep the lot tidy in between.

import type { Sim } from '../../../Sim';
import type { Person, Slot, Worker } from '../../../records';
import { breakOf } from './breaks';
import { leaveParty } from './party';

/** The customers who had ordered, by lot, as the step began; those served since are skipped on reading. */
export type Waiting = ReadonlyMap<number, readonly Person[]>;

/** The answer while no lot has anyone waiting, which is most steps; never written to. */
const NOBODY_WAITING: Waiting = new Map();

/** Gathers every lot's waiting customers once per step. */
export function waitingByLot(sim: Sim): Waiting {
  let byLot: Map<number, Person[]> | undefined;
  for (const p of sim.people) {
    if (p.kind !== 'stall' || p.state !== 'ordered') continue;
    byLot ??= new Map();
    const list = byLot.get(p.slotIndex);
    if (list) list.push(p);
    else byLot.set(p.slotIndex, [p]);
  }
  return byLot ?? NOBODY_WAITING;
}

function waitingAt(waiting: Waiting, slot: Slot): number {
  const list = waiting.get(slot.index);
  if (!list) return 0;
  let count = 0;
  for (const p of list) if (p.state === 'ordered') count += 1;
  return count;
}

/** Someone still waiting at the lot has nobody serving him yet. */
function unclaimedAt(sim: Sim, waiting: Waiting, slot: Slot): boolean {
  const list = waiting.get(slot.index);
  if (!list) return false;
  for (const p of list) if (p.state === 'ordered' && !sim.claimed(p)) return true;
  return false;
}

/** A lot this far away is helped only when the helper's own lot cannot serve. */
const HELP_NEAR = 900;
const HELP_FAR = 4000;

function idle(worker: Worker): boolean {
  return !worker.task && !worker.work && worker.servingId === null;
}

function freeHere(sim: Sim, slot: Slot, except: Worker): boolean {
  return sim.workers.some(
    (w) =>
      w !== except &&
      w.shift === 'working' &&
      !breakOf(w) &&
      idle(w) &&
      (w.slot === slot.index ? w.helping === undefined : w.helping === slot.index),
  );
}

function canHelpAt(sim: Sim, slot: Slot): boolean {
  return sim.slotServing(slot.index) && slot.stock > 0;
}

/** The lot this worker should help at, if any: the one he helps already, or the busiest one in reach. */
function helpTarget(sim: Sim, worker: Worker, own: Slot, ownServes: boolean, waiting: Waiting): Slot | null {
  const current = worker.helping === undefined ? undefined : sim.slots[worker.helping];
  if (current && current !== own && canHelpAt(sim, current) && waitingAt(waiting, current) > 0) return current;
  const reach = ownServes ? HELP_NEAR : HELP_FAR;
  const least = ownServes ? 2 : 1;
  const counter = sim.counterX(own);
  let best: Slot | null = null;
  let most = 0;
  for (const slot of sim.ownedSlots) {
    if (slot === own || !canHelpAt(sim, slot) || Math.abs(sim.counterX(slot) - counter) > reach) continue;
    const count = waitingAt(waiting, slot);
    if (count < least || count <= most || freeHere(sim, slot, worker)) continue;
    best = slot;
    most = count;
  }
  return best;
}

function serveAt(sim: Sim, worker: Worker, slot: Slot, home: { x: number; y: number }, dt: number, speed: number): void {
  if (!worker.work && !sim.moveWorker(worker, sim.counterX(slot) + 60, home.y, dt)) return;
  sim.workerServeStall(worker, slot, dt, speed, sim.phase !== 'summary');
}

/** The rules of one lot worker for one step. */
export function lotWorkerStep(
  sim: Sim,
  worker: Worker,
  home: { x: number; y: number },
  dt: number,
  speed: number,
  waiting: Waiting,
): void {
  const own = worker.slot === null ? undefined : sim.slots[worker.slot];
  if (!own) return;
  const active = sim.phase !== 'summary';

  if (worker.index === 0 && own.setup && sim.phase === 'open') {
    worker.task = { kind: 'setup', slot: own.index };
    sim.doSetup(worker, own, dt);
    return;
  }
  if (worker.task?.kind === 'setup') worker.task = null;

  const helped = worker.helping === undefined ? undefined : sim.slots[worker.helping];
  if (helped && (worker.work || worker.servingId !== null)) {
    // Work begun at a helped lot is finished there.
    sim.workerServeStall(worker, helped, dt, speed, active);
    return;
  }
  const ownServes = sim.slotServing(own.index);
  if (idle(worker)) {
    const target = !ownServes || waitingAt(waiting, own) === 0 ? helpTarget(sim, worker, own, ownServes, waiting) : null;
    if (target) {
      if (worker.helping !== target.index) sim.workerSay(worker, 'staff.help');
      worker.helping = target.index;
      serveAt(sim, worker, target, home, dt, speed);
      return;
    }
    worker.helping = undefined;
  }

  if (unclaimedAt(sim, waiting, own)) sim.dropChore(worker);
  if (!worker.task && ownServes) {
    const before = worker.work;
    sim.workerServeStall(worker, own, dt, speed, active);
    if (worker.work || worker.servingId !== null) {
      if (!before) leaveParty(sim, worker);
      return;
    }
  }
  if (idle(worker) && sim.tideClosed(own.index) && sim.tideParty(worker, dt)) return;
  if (active && sim.workerChores(worker, own, home, dt, waitingAt(waiting, own) === 0)) return;
  if (idle(worker)) sim.moveWorker(worker, home.x, home.y, dt);
}
