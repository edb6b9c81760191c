// The day's wages: earned by the hour while staff work, booked as a payable
// at the day's end and paid from cash, keeping part of the cash back as
// working capital until wages have gone unpaid for two day ends.

import { roundHalfUp } from '../../../shared';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { StaffPayLine, Worker } from '../../records';
import { postKey } from './payouts';
import { speaking } from './speech';
import { staffTexts } from './texts';

export interface PayrollResult {
  /** The day's wages accrued and booked as payable. */
  wages: number;
  /** The part paid out of cash. */
  paid: number;
}

declare module '../../Sim' {
  interface Sim {
    /** The day-end payroll: the day's wages become payable and as much as the cash allows is paid. */
    payDayWages(): PayrollResult;
    /** Of wages due at the day end, what the cash pays and what it keeps back as working capital. */
    dayEndPay(due: number): { pay: number; keep: number };
  }
}

/** Unpaid day ends after which no cash is held back from wages. */
const KEEP_NOTHING_AFTER = 2;
const GRUMBLE_RATE = 0.02;
/** Less than this of a wage is not worth a line of the day's staff pay. */
const LINE_MIN = 0.5;

/** Wages of the staff on duty for one step. */
export function accrueWages(sim: Sim, dt: number): void {
  const hours = sim.hoursPerSecond * dt;
  for (const worker of sim.workers) {
    if (worker.shift !== 'working' && worker.shift !== 'cleaning') continue;
    const amount = sim.workerRate(worker) * hours;
    if (!(amount > 0)) continue;
    sim.wageAccrued += amount;
    worker.earned = (worker.earned ?? 0) + amount;
    const stats = wageStats(sim, worker);
    if (stats) stats.wage = (stats.wage ?? 0) + amount;
  }
}

/** Today's figures of the worker's lot or goods kind, which his wage counts against. */
function wageStats(sim: Sim, worker: Worker): { wage?: number } | null {
  if (worker.slot === null) return worker.goodsId ? sim.goodsStats(worker.goodsId) : null;
  return sim.slots[worker.slot]?.stallId ? sim.slotStats(worker.slot) : null;
}

/** Unpaid staff complain now and then, louder after two unpaid day ends. */
export function grumble(sim: Sim, dt: number): void {
  if (sim.unpaidDays <= 0) return;
  const key = sim.unpaidDays >= 2 ? 'staff.unpaid2' : 'staff.unpaid';
  for (const worker of sim.workers) {
    if (speaking(worker)) continue;
    if (sim.rand() < dt * GRUMBLE_RATE * sim.unpaidDays) sim.workerSay(worker, key);
  }
}

function payLines(sim: Sim): StaffPayLine[] {
  const share = 1 - sim.fxOn('wage');
  const lines: StaffPayLine[] = [];
  for (const worker of sim.workers) {
    const earned = (worker.earned ?? 0) * share;
    if (earned < LINE_MIN) continue;
    const rate = sim.workerRate(worker);
    lines.push({
      at: postKey(worker),
      name: worker.name || staffTexts.defaultName,
      amount: roundHalfUp(earned),
      hours: rate > 0 ? (worker.earned ?? 0) / rate : 0,
    });
  }
  for (const payout of sim.payouts) {
    if (payout.amount < LINE_MIN) continue;
    lines.push({ at: payout.at, name: payout.name, amount: payout.amount, hours: payout.hours, quit: true });
  }
  return lines;
}

simMethods({
  dayEndPay(due: number): { pay: number; keep: number } {
    const keep = this.unpaidDays >= KEEP_NOTHING_AFTER ? 0 : roundHalfUp(this.coins * Sim.WORKING_CAPITAL_KEEP);
    return { pay: Math.max(0, Math.min(Math.floor(this.coins - keep), due)), keep };
  },

  payDayWages(): PayrollResult {
    this.today.staffPay = payLines(this);
    for (const payout of this.payouts) {
      // A leaver not yet paid in person is paid here with everyone else, and only here.
      if (payout.handed === null) this.wageAccrued += payout.amount;
      const figure = this.personById(payout.pid);
      if (figure) figure.state = 'gone';
    }
    this.payouts = [];

    const wages = this.wagesToday();
    this.wageAccrued = 0;
    for (const worker of this.workers) worker.earned = 0;
    this.owe('wageOwed', 'wage.accrue', staffTexts.dayAccrued(this.day), wages);

    const due = this.wageOwed;
    const paid = this.dayEndPay(due).pay;
    const left = due - paid;
    const owing = left > 0 ? staffTexts.stillOwed(left) : '';
    this.spend('wage', staffTexts.dayPaid(this.day) + owing, paid, { settles: 'wageOwed' });
    return { wages, paid };
  },
});
