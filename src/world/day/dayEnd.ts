// The close of a day, in its fixed order: story effects, the landlords' view
// of dirty lots, payroll, the evening's money leaks, the books, the wage-debt
// consequences, the profit chart, and the summary.

import { roundHalfUp } from '../../shared';
import { simFields, simMethods } from '../extendSim';
import type { Sim } from '../Sim';

declare module '../Sim' {
  interface Sim {
    /** Closes the day. */
    endDay(): void;
    /**
     * The end of closing in the update step: the day's close, or only its
     * summary when a reloaded save had closed this day already.
     */
    finishDay(): void;
    /** The last day whose close has run (0 before the first). */
    closedDay: number;
  }
}

simFields(() => ({ closedDay: 0 }));

/** Litter this close to a counter, in this number, upsets the lot's landlord. */
const DIRTY_RADIUS = 260;
const DIRTY_PIECES = 4;
const QUIT_AFTER_UNPAID_DAYS = 3;
const PROFIT_DAYS_KEPT = 7;

function enterSummary(sim: Sim): void {
  sim.phase = 'summary';
  if (sim.tarpable()) sim.boothCover = 1;
}

simMethods({
  finishDay(): void {
    // A save written after the close reloads just before the day's end and
    // closes the day again at once: its books, payroll and leaks already ran.
    if (this.closedDay === this.day) enterSummary(this);
    else this.endDay();
  },

  endDay(): void {
    this.closedDay = this.day;
    this.storyDayEnd();
    this.angelDayEnd();

    for (const slot of this.ownedSlots) {
      const cx = this.counterX(slot);
      const near = this.litter.filter((l) => Math.abs(l.x - cx) <= DIRTY_RADIUS).length;
      if (near >= DIRTY_PIECES) this.landlordHurt(slot.index, 1.5, 'dirty');
    }

    const { wages, paid } = this.payDayWages();
    // Before the close, so that the evening's loss counts in the day it happened.
    this.lifeLeaksEvening();
    this.closeBooks();

    this.unpaidDays = this.wageOwed > 0 ? this.unpaidDays + 1 : 0;
    if (this.wageOwed > 0 && this.unpaidDays < QUIT_AFTER_UNPAID_DAYS) {
      this.emit('game', 'wageOwed', 0, { owed: this.wageOwed, days: this.unpaidDays, kept: roundHalfUp(this.coins) });
    }
    if (this.unpaidDays >= QUIT_AFTER_UNPAID_DAYS && this.anyStaff()) {
      for (const slot of this.slots) if (slot.staff > 0) this.setStaff(slot.index, 0);
      for (const [goodsId, count] of Object.entries(this.goodsStaff)) if (count > 0) this.setGoodsStaff(goodsId, 0);
      this.emit('game', 'staffQuit', 0, { owed: this.wageOwed });
    }

    this.today.wages = wages;

    this.lastDay = this.today;
    const day = this.today.day;
    this.shopDays = [...this.shopDays.filter((d) => d.day !== day), { day, v: this.shopProfit(this.today) }].slice(
      -PROFIT_DAYS_KEPT,
    );

    enterSummary(this);
    this.emit('game', 'dayEnded', this.day, { day: this.day, wages: paid });
  },
});
