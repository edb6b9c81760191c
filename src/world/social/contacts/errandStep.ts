// A worker on an errand walks off, is away for the errand's time, and
// walks back to his place; closing time cuts an errand short.

import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Worker } from '../../records';
import { speak } from '../../talk/speak';
import { contactTexts, errandTexts } from './texts';
import { nextPhase } from '../../core/nextPhase';

declare module '../../Sim' {
  interface Sim {
    /** True while an errand drives the worker. */
    updateErrand(worker: Worker, home: { x: number; y: number }, dt: number): boolean;
  }
}

/** A worker who has not reached the end of a walk by then carries on anyway. */
const GO_LIMIT = 20;
const BACK_LIMIT = 30;
const BACK_SECS = 2;

function startPause(sim: Sim): void {
  sim.bulk.coolUntil = sim.elapsed + Sim.BULK.coolHours * sim.secondsPerHour;
}

simMethods({
  updateErrand(worker: Worker, home: { x: number; y: number }, dt: number): boolean {
    const errand = worker.errand;
    if (!errand) return false;
    if (this.phase !== 'open') {
      worker.errand = null;
      startPause(this);
      return false;
    }
    errand.t += dt;
    if (errand.phase === 'go') {
      if (this.moveWorker(worker, errand.x, this.config.walkY, dt) || errand.t >= GO_LIMIT) {
        nextPhase(errand, 'work');
      }
    } else if (errand.phase === 'work') {
      worker.pose = 'idle';
      if (errand.t >= errand.dur) {
        nextPhase(errand, 'back');
      }
    } else if (this.moveWorker(worker, home.x, home.y, dt) || errand.t >= BACK_LIMIT) {
      const n = errand.ids.length;
      const text = errand.kind === 'treat' ? errandTexts.treatDone(worker.name, n) : errandTexts.familyDone(worker.name, errand.hits);
      this.emit('game', 'secretDone', 0, { story: 'bulk', text });
      if (errand.kind === 'family' && errand.hits > 0) this.emit('game', 'storyHint', 0, { text: contactTexts.familyHint });
      speak(worker, errandTexts.back, 'errand', BACK_SECS);
      worker.errand = null;
      startPause(this);
    }
    return true;
  },
});
