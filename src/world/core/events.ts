// The world's one producer of game events, with the counters that quests and
// achievements read.

import { countEvent, gameEvent } from '../../shared';
import type { EventData } from '../../shared';
import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    /** Counts the event under subject/verb (and subject/verb/kind) and publishes it. */
    emit(subject: string, verb: string, id: string | number, data?: EventData): void;
    /** The counter of that key, 0 when never counted. */
    count(key: string): number;
  }
}

simMethods({
  emit(subject: string, verb: string, id: string | number, data: EventData = {}): void {
    countEvent(this.counters, subject, verb, data);
    this.bus.emit(gameEvent(subject, verb, id, this.elapsed, data));
  },

  count(key: string): number {
    return this.counters.get(key) ?? 0;
  },
});
