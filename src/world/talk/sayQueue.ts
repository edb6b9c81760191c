// Lines queued to be said later: the answer in an exchange, the second
// half of a greeting. A queued line goes to nobody when its listener has
// left the street by then.

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { LineVars } from '../records';
import { laterPersonFields } from '../core/people';
import { isHero, isPerson, type Speaker } from '../residents/speakers';
import { laterHeroFields } from '../hero/heroFields';
import { laterWorkerFields } from '../business/staff/workerFields';

/** A line queued to be said later; `to` is a person id, −1 for the hero, or null for nobody. */
export interface QueuedLine {
  at: number;
  key: string;
  to: number | null;
  vars?: LineVars;
}

declare module '../records' {
  interface Person {
    sayQueue?: QueuedLine[];
  }
  interface Hero {
    sayQueue?: QueuedLine[];
  }
  interface Worker {
    sayQueue?: QueuedLine[];
  }
}

laterPersonFields('sayQueue');
laterHeroFields.register(['sayQueue']);
laterWorkerFields.register(['sayQueue']);

declare module '../Sim' {
  interface Sim {
    /** Says the first queued line of the speaker once it is due. */
    flushSayQueue(who: Speaker): void;
  }
}

/** The queue id of the hero as a listener. */
const HERO_ID = -1;

function queueId(target: Speaker | null | undefined): number | null {
  if (isHero(target)) return HERO_ID;
  return isPerson(target) ? target.id : null;
}

function listener(sim: Sim, to: number | null): Speaker | null {
  if (to === HERO_ID) return sim.hero;
  return to === null ? null : (sim.personLive(to) ?? null);
}

simMethods({
  sayLater(who: Speaker, key: string, delay: number, target: Speaker | null = null, vars: LineVars = {}): void {
    const line: QueuedLine = { at: this.elapsed + delay, key, to: queueId(target), vars };
    const queue = who.sayQueue;
    if (queue) queue.push(line);
    else who.sayQueue = [line];
  },

  flushSayQueue(who: Speaker): void {
    const queue = who.sayQueue;
    if (!queue || queue.length === 0 || queue[0].at > this.elapsed) return;
    const line = queue.shift()!;
    this.sayLine(who, line.key, listener(this, line.to), line.vars ?? {});
  },
});
