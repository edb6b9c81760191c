// Carrying a lot's tables out to their places, or back in to the stash
// behind the counter, one table at a time; the hero and the staff alike.

import type { Sim } from '../../../Sim';
import { simMethods } from '../../../extendSim';
import type { Slot } from '../../../records';
import type { Actor } from '../../sales/stumbles';
import type { Move } from '../broom';
import type { TableJob } from '../staffRecords';
import { laterSlotFields } from '../../slotFields';

declare module '../../../records' {
  interface Slot {
    /** Seconds customers have waited for the tables to be set out, and the tables out have stood unused. */
    tableWait?: number;
    stowT?: number;
  }
}

laterSlotFields.register(['tableWait', 'stowT']);

declare module '../../../Sim' {
  interface Sim {
    /** One step of the actor's table job; true once it is finished. */
    tableCarry(actor: Actor, move: Move, dt: number): boolean;
    /** Where the lot's tables are kept while not set out. */
    tableStash(slot: Slot): { x: number; y: number };
  }
}

const PICK_UP_SECS = 0.35;
const SET_DOWN_SECS = 0.45;
const STASH_SECS = 0.25;

function carrying(actor: Actor, on: boolean): void {
  if ('shift' in actor) actor.carryTable = on;
  else actor.carry = on ? 'table' : null;
}

/** The job's clock only counts while the actor stands at its target. */
function waited(job: TableJob, arrived: boolean, secs: number, dt: number): boolean {
  job.t = arrived ? job.t + dt : 0;
  if (job.t < secs) return false;
  job.t = 0;
  return true;
}

function finish(actor: Actor): boolean {
  carrying(actor, false);
  actor.tableJob = null;
  return true;
}

function placeOf(sim: Sim, slot: Slot, n: number): { x: number; y: number } {
  const place = sim.tableAt(slot, n);
  return { x: place.x + 50, y: place.y + 6 };
}

simMethods({
  tableStash(slot: Slot): { x: number; y: number } {
    return { x: this.counterX(slot) + 40, y: this.config.stallY - 14 };
  },

  tableCarry(actor: Actor, move: Move, dt: number): boolean {
    const job = actor.tableJob;
    const slot = job ? this.slots[job.slot] : undefined;
    if (!job || !slot?.stallId) return finish(actor);
    const count = this.tableCount(slot);
    const stash = this.tableStash(slot);

    if (job.out && job.stage === 1 && slot.tablesOut >= count) {
      // The lot got its tables meanwhile: this one goes back.
      job.out = false;
      job.t = 0;
    }
    if (job.out) {
      if (job.stage === 0) {
        if (slot.tablesOut >= count) return finish(actor);
        if (waited(job, move(stash.x, stash.y), PICK_UP_SECS, dt)) {
          job.stage = 1;
          carrying(actor, true);
        }
        return false;
      }
      const place = placeOf(this, slot, slot.tablesOut);
      const there = move(place.x, place.y);
      if (there) actor.dir = -1;
      if (!waited(job, there, SET_DOWN_SECS, dt)) return false;
      slot.tablesOut += 1;
      return finish(actor);
    }
    if (job.stage === 0) {
      if (slot.tablesOut <= 0) return finish(actor);
      const place = placeOf(this, slot, slot.tablesOut - 1);
      if (waited(job, move(place.x, place.y), SET_DOWN_SECS, dt)) {
        slot.tablesOut -= 1;
        job.stage = 1;
        carrying(actor, true);
      }
      return false;
    }
    if (!waited(job, move(stash.x, stash.y), STASH_SECS, dt)) return false;
    return finish(actor);
  },
});
