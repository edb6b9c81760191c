// The two small leaks of a street business: stock left overnight that
// spoils by morning, and a counterfeit note found when the till is counted
// in the evening.

import { formatK, roundHalfUp } from '../../../shared';
import { shortOrName, stallOf } from '../../business/stallNames';
import { pick } from '../../core/pick';
import { simMethods } from '../../extendSim';
import { leakTexts } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** At the start of a day: now and then some stock has spoiled overnight. */
    lifeLeaksMorning(): void;
    /** At the end of a day: now and then a counterfeit note is found in the till. */
    lifeLeaksEvening(): void;
  }
}

const SPOIL_CHANCE = 0.18;
/** Only a lot holding more than this many portions spoils. */
const SPOIL_ABOVE = 10;
const SPOIL_MIN = 3;
const SPOIL_SHARE = 0.15;
const SPOIL_SPREAD = 0.15;
const FAKE_CHANCE = 0.2;
/** A day taking less than this never sees a counterfeit note. */
const FAKE_FROM_REVENUE = 400;
const FAKE_SHARE = 0.03;
const FAKE_SPREAD = 0.05;
const FAKE_MIN = 50;
const FAKE_MAX = 500;
const FAKE_STEP = 10;

simMethods({
  lifeLeaksMorning(): void {
    if (this.prologue || this.rand() > SPOIL_CHANCE) return;
    const full = this.ownedSlots.filter((s) => s.stock > SPOIL_ABOVE);
    if (full.length === 0) return;
    const slot = pick(this, full);
    const n = Math.max(SPOIL_MIN, roundHalfUp(slot.stock * (SPOIL_SHARE + SPOIL_SPREAD * this.rand())));
    slot.stock -= n;
    const stall = shortOrName(stallOf(slot));
    this.adjust('811', '156', 'spoil', leakTexts.spoilBooking(stall, n), roundHalfUp(n * this.avgCost(slot)));
    this.emit('game', 'secretDone', 0, { story: 'spoil', text: leakTexts.spoiled(stall, n) });
  },

  lifeLeaksEvening(): void {
    if (this.prologue) return;
    const slots = Object.values(this.today.bySlot).reduce((sum, s) => sum + s.revenue, 0);
    const revenue = slots + Object.values(this.today.goods).reduce((sum, g) => sum + g.revenue, 0);
    if (revenue < FAKE_FROM_REVENUE || this.rand() > FAKE_CHANCE) return;
    const drawn = roundHalfUp((revenue * (FAKE_SHARE + FAKE_SPREAD * this.rand())) / FAKE_STEP) * FAKE_STEP;
    // The note can only take what the till holds: nothing when it is empty.
    const loss = Math.min(FAKE_MAX, Math.max(FAKE_MIN, drawn), Math.max(0, this.coins));
    if (loss <= 0) return;
    this.spend('loss', leakTexts.fakeBooking, loss);
    this.emit('game', 'secretDone', 0, { story: 'fake', text: leakTexts.fake(formatK(loss)) });
  },
});
