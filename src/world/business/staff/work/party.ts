// A worker called to work from the flood party says so and puts the game down.

import type { Sim } from '../../../Sim';
import type { Worker } from '../../../records';

export function leaveParty(sim: Sim, worker: Worker): void {
  if (!worker.fun) return;
  worker.fun = null;
  sim.workerSay(worker, 'tide.serve');
}
