// What staff say: a random text of a dialogue line, shown for a fixed time
// and kept at least as long as its length needs.

import { sayDuration } from '../../../shared';
import { dialogueLines } from '../../../content';
import { simMethods } from '../../extendSim';
import { pick } from '../../core/pick';
import type { Worker } from '../../records';

declare module '../../Sim' {
  interface Sim {
    /** Says a random text of the line; a key the catalog lacks says nothing. */
    workerSay(worker: Worker, key: string): void;
  }
}

const SAY_SECS = 2.2;

simMethods({
  workerSay(worker: Worker, key: string): void {
    if (!dialogueLines.has(key)) return;
    const texts = dialogueLines.get(key).texts;
    worker.say = pick(this, texts);
    worker.sayKey = key;
    worker.sayTimer = SAY_SECS;
  },
});

/** A worker is in the middle of a line. */
export function speaking(worker: Worker): boolean {
  return Boolean(worker.say) && (worker.sayTimer ?? 0) > 0;
}

/** A new line stays at least as long as its length needs; the timer then runs down and clears it. */
export function stepSpeech(worker: Worker, dt: number): void {
  if (!worker.say) return;
  if (worker.say !== worker.saySeen) {
    worker.saySeen = worker.say;
    worker.sayTimer = Math.max(worker.sayTimer ?? 0, sayDuration(worker.say));
  }
  worker.sayTimer = (worker.sayTimer ?? 0) - dt;
  if (worker.sayTimer <= 0) {
    worker.say = null;
    worker.sayTimer = 0;
    worker.saySeen = undefined;
  }
}
