// How the hero and the staff get about the counters: a step toward the next
// waypoint, the chance to trip on the way, where to stand for a hand-over,
// and the timing of a work sequence.

import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person, WorkSeq, Worker } from '../../records';
import type { Actor } from './stumbles';
import { hypot } from '../../../shared';

declare module '../../Sim' {
  interface Sim {
    /** A step toward (x, y) at the staff's pace; true on arrival. */
    moveWorker(worker: Worker, x: number, y: number, dt: number): boolean;
    /** The same for the hero at his own pace. */
    moveHero(x: number, y: number, dt: number): boolean;
    /** Where a worker stands to hand tickets or a dish to a person. */
    handoverSpot(worker: Worker, person: Person): { x: number; y: number };
    /** Runs a work sequence on; true once its last step is done. */
    advance(work: WorkSeq, dt: number): boolean;
  }
}

const STAFF_PACE = 0.85;
const TURN_DX = 2;
const MOUNTED_DX = 130;
const WALKER_DX = 85;
const SELLER_SPREAD = 14;

/** One step of an actor toward (x, y) round the counters; true only when it reached (x, y). */
function step(
  sim: Sim,
  actor: Actor,
  x: number,
  y: number,
  speed: number,
  dt: number,
  trips: boolean,
  item: string,
): boolean {
  if (typeof actor.stumble === 'number') return false;
  const to = sim.waypoint(actor.x, actor.y, x, y);
  const dx = to.x - actor.x;
  const dy = to.y - actor.y;
  const dist = hypot(dx, dy);
  const stride = speed * dt;
  if (Math.abs(dx) > TURN_DX) actor.dir = dx > 0 ? 1 : -1;
  if (dist <= stride) {
    actor.x = to.x;
    actor.y = to.y;
    return to.x === x && to.y === y;
  }
  if (trips && sim.tripRoll(dt)) {
    sim.startStumble(actor, item);
    return false;
  }
  actor.x += (dx / dist) * stride;
  actor.y += (dy / dist) * stride;
  return false;
}

simMethods({
  moveWorker(worker: Worker, x: number, y: number, dt: number): boolean {
    const item = worker.goodsId ? 'tickets' : worker.dishId ? 'dish' : 'none';
    const speed = this.config.heroSpeed * STAFF_PACE;
    return step(this, worker, x, y, speed, dt, worker.shift === 'working', item);
  },

  moveHero(x: number, y: number, dt: number): boolean {
    return step(this, this.hero, x, y, this.config.heroSpeed, dt, true, 'tickets');
  },

  handoverSpot(worker: Worker, person: Person): { x: number; y: number } {
    const side = worker.x >= person.x ? 1 : -1;
    const spread = worker.goodsId ? (worker.index % 2 === 0 ? 1 : -1) * Math.min(2, worker.index) * SELLER_SPREAD : 0;
    if (person.mounted) return { x: person.x + side * MOUNTED_DX + spread, y: this.config.parkY - 100 };
    return { x: person.x + side * WALKER_DX + spread, y: person.y - 10 };
  },

  advance(work: WorkSeq, dt: number): boolean {
    work.t += dt;
    while (work.step < work.steps.length && work.t >= work.steps[work.step].time) {
      work.t -= work.steps[work.step].time;
      work.step++;
    }
    return work.step >= work.steps.length;
  },
});
