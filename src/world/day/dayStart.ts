// The start of the next day, in its fixed order (the world's draws happen in
// this order too): the game-over checks, the new day's clock, the morning's
// resets, the planners of every cluster, and the day's first events.

import { formatK } from '../../shared';
import { Sim } from '../Sim';
import { simMethods } from '../extendSim';
import { worldTexts } from '../core/texts';

declare module '../Sim' {
  interface Sim {
    /** Begins the next day from the summary; does nothing otherwise or once the game is over. */
    startDay(): void;
  }
}

const AGENT_DEBT_DAYS = 10;
const MORNING_LITTER = 2;

simMethods({
  startDay(): void {
    if (this.phase !== 'summary' || this.gameOver !== null) return;

    if (this.debtDay !== null && this.day + 1 - this.debtDay > AGENT_DEBT_DAYS && !this.prologue) {
      this.gameOver = worldTexts.agentDebtOver(Math.ceil(this.agentDebt));
      return;
    }
    const due = this.taxes.due;
    if (due && !this.prologue && this.day + 1 - this.taxes.dueDay >= Sim.TAX_GRACE) {
      this.gameOver = worldTexts.taxOverdue(formatK(Math.ceil(due.vat + due.cit + due.pit)), Sim.TAX_GRACE);
      return;
    }

    this.day += 1;
    this.clock = 0;
    this.phase = 'open';
    this.inspectDay();
    this.takeoverDay();

    const leaseEnd = this.leaseDay();
    if (leaseEnd) {
      this.gameOver = leaseEnd;
      this.phase = 'summary';
      return;
    }

    for (const w of this.workers) {
      if (w.rid) this.soc.gain(w.rid, 'help', 2, this.day);
      w.errand = null;
    }

    for (const slot of this.ownedSlots) {
      slot.packed = false;
      slot.tableWait = 0;
      const tables = this.tableCount(slot);
      if (this.isRetail(slot) && slot.tablesOut > tables) slot.tablesOut = 0;
      if (!slot.setup && !slot.paused && slot.tablesOut < tables) {
        const cx = this.counterX(slot);
        for (let i = 0; i < MORNING_LITTER; i++) {
          const x = cx + (this.rand() - 0.5) * 380;
          const y = this.config.stallY + 30 + this.rand() * 50;
          this.dropLitter(x, y);
        }
      }
    }

    this.hero.tableJob = null;
    for (const w of this.workers) w.tableJob = null;
    this.today = this.freshStats();
    this.expiredToday = {};
    this.tideDay();

    const settle = this.perk('attic_report') ? 1.1 : 1;
    for (const slot of this.slots) this.reputation.set(slot.index, settle + (this.rep(slot.index) - settle) * 0.6);

    this.workers.forEach((w, i) => {
      const home = this.workerHome(w);
      w.shift = 'arriving';
      w.x = this.offscreenX(i % 2 === 1 ? 1 : -1, home.x);
      w.y = this.config.walkY;
      w.task = null;
      w.work = null;
      w.servingId = null;
    });

    this.scaredUntil = -1;
    this.scheduleGang();
    this.planRaid();
    this.beginPrep();
    this.sweepAt = 7 + this.rand() * 10;
    this.sweptAt = -1;
    this.sweepExtra = 0;
    this.powerAt = this.rand() < 0.6 ? 8 + this.rand() * 8 : -1;
    this.endNoodle();
    this.noodleAt = this.noodlePlan();
    this.planRain();
    this.planScenes();
    this.endEvent();
    this.planEvents();
    this.collectLoans();
    this.coolRelations();
    this.planSurprises();
    this.lifeLeaksMorning();
    this.taxPeriod();
    if (this.rentShare > 0) {
      this.receive('rent', worldTexts.rentShare, this.rentShare);
    }
    this.storyDayStart();
    this.crashVerdicts();

    for (const gear of this.neighborGear.values()) {
      gear.packed = false;
      gear.taken = 0;
    }

    const angel = this.angel;
    angel.at = this.day >= angel.nextDay && !this.angelVisit && this.angelHasOffer() ? 8.5 + this.rand() * 9.5 : -1;

    this.lottery.soldToday = 0;
    this.lottery.drawn = false;
    this.emit('game', 'dayStarted', this.day, { day: this.day });
  },
});
