// Ties not renewed for more than three days cool down a little every
// morning, the closer ones faster; the staff's own stay warm.

import { callName } from '../../../content';
import { simMethods } from '../../extendSim';
import { relationTexts } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** Each morning, relations not renewed for more than 3 days lose points. */
    coolRelations(): void;
  }
}

/** Below this score a relation does not cool. */
const COOLS_FROM = 6;
/** Days without a gain a relation keeps its warmth. */
const WARM_DAYS = 3;
const LOSS_BASE = 0.8;
const LOSS_PER_TIER = 0.45;
const LOSS_MAX = 4;
const NEWS_PEOPLE = 8;

simMethods({
  coolRelations(): void {
    if (this.prologue) return;
    const soc = this.soc;
    const staff = new Set(this.workers.map((w) => w.rid));
    const cooled: number[] = [];
    for (const [key, r] of Object.entries(soc.state.rel)) {
      const id = Number(key);
      if (staff.has(id) || r.t < COOLS_FROM || this.day - r.last <= WARM_DAYS) continue;
      const before = soc.tier(id);
      r.t = Math.max(0, r.t - Math.min(LOSS_MAX, LOSS_BASE + LOSS_PER_TIER * before));
      if (soc.tier(id) < before) cooled.push(id);
    }
    if (cooled.length === 0) return;
    this.markNews('people', cooled.slice(0, NEWS_PEOPLE));
    const first = this.resident(cooled[0]);
    this.emit('game', 'secretDone', 0, {
      story: 'cool',
      text: relationTexts.cooled(cooled.length, first ? callName(first) : null),
    });
  },
});
