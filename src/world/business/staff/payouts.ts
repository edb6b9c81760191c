// A worker whose post is cut in the middle of the working day walks to the
// hero, is paid what he earned today and leaves. Each payout is paid once:
// here when the scene reaches the hand-over, otherwise by the day's payroll.

import { roundHalfUp } from '../../../shared';
import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person, Worker } from '../../records';
import { sayText } from '../sales/speech';
import { staffTexts } from './texts';

export interface Payout {
  /** The leaving worker's figure. */
  pid: number;
  /** Whole k earned today. */
  amount: number;
  name: string;
  /** Seconds in the phase. */
  t: number;
  phase: 'go' | 'pay' | 'leave';
  /** "s<lot index>" or "g<goods id>". */
  at: string;
  hours: number;
  /** Cash handed over at the hand-over; null until then, while the payroll still owes it all. */
  handed: number | null;
}

declare module '../../Sim' {
  interface Sim {
    /** Leaving workers on their way to be paid (transient). */
    payouts: Payout[];
  }
}

const WALK_PACE = 1.2;
const REACH_DX = 130;
const REACH_DY = 80;
const BESIDE_HERO = 80;
const GO_LIMIT = 20;
const ASK_SECS = 2.8;
const HERO_SECS = 3;
const THANKS_AT = 6;
const THANKS_SECS = 2;
const LEAVE_LIMIT = 15;

/** The staff-pay key of a worker's post. */
export function postKey(worker: Worker): string {
  return worker.slot !== null ? `s${worker.slot}` : `g${worker.goodsId ?? ''}`;
}

/** A cut worker lets go of his customer; during the working day he also leaves in person to be paid. */
export function leaveMidDay(sim: Sim, worker: Worker): void {
  const customer = worker.servingId === null ? undefined : sim.personById(worker.servingId);
  if (customer?.state === 'buying') customer.state = 'waving';
  else if (customer?.state === 'served') customer.state = 'ordered';
  if (sim.phase !== 'open' || worker.shift === 'off' || worker.shift === 'leaving') return;

  const figure = sim.newPerson('npc', null, { ...worker.look }, worker.x, worker.y, worker.dir);
  figure.name = worker.name;
  figure.rid = worker.rid;
  figure.cast = 'event';
  figure.state = 'npc';
  sim.people.push(figure);
  const amount = roundHalfUp(worker.earned ?? 0);
  sim.wageAccrued = Math.max(0, sim.wageAccrued - amount);
  const rate = sim.workerRate(worker);
  sim.payouts.push({
    pid: figure.id,
    amount,
    name: worker.name,
    t: 0,
    phase: 'go',
    at: postKey(worker),
    hours: rate > 0 ? amount / rate : 0,
    handed: null,
  });
}

/** The hand-over: the wage is booked as earned, paid as far as cash goes, the rest owed. */
function payOut(sim: Sim, payout: Payout, figure: Person): void {
  const { amount, name } = payout;
  const paid = Math.max(0, Math.min(Math.floor(sim.coins), amount));
  payout.handed = paid;
  const rest = amount - paid;
  sim.owe('wageOwed', 'wage.accrue', staffTexts.leaverAccrued(name), amount);
  sim.spend('wage', staffTexts.leaverPaid(name), paid, { settles: 'wageOwed' });
  if (rest > 0) {
    sim.emit('game', 'wageOwed', 0, { owed: sim.wageOwed, days: sim.unpaidDays, kept: roundHalfUp(sim.coins) });
  }
  const line =
    amount <= 0 ? staffTexts.leaverNothing : rest > 0 ? staffTexts.leaverOwed(paid, rest) : staffTexts.leaverPaidAll(paid);
  sayText(sim.hero, line, HERO_SECS);
}

/** One step of a payout; false once it is over. */
function stepPayout(sim: Sim, payout: Payout, figure: Person, dt: number): boolean {
  const hero = sim.hero;
  const side = figure.x < hero.x ? -1 : 1;
  payout.t += dt;
  if (payout.phase === 'go') {
    const x = hero.x + side * BESIDE_HERO;
    const y = Math.max(hero.y + 40, sim.config.standY + 50);
    sim.walkTo(figure, x, y, dt, WALK_PACE);
    const near = Math.abs(figure.x - x) <= REACH_DX && Math.abs(figure.y - y) <= REACH_DY;
    if (near || payout.t > GO_LIMIT) {
      payout.phase = 'pay';
      payout.t = 0;
      figure.dir = side > 0 ? -1 : 1;
      sayText(figure, staffTexts.leaverAsks, ASK_SECS);
    }
    return true;
  }
  if (payout.phase === 'pay') {
    figure.dir = side > 0 ? -1 : 1;
    if (payout.handed === null && payout.t >= ASK_SECS) payOut(sim, payout, figure);
    // Standing still, the figure talks while it speaks; the envelope shows once money changed hands.
    const look = { x: hero.x, y: hero.y - 120 };
    figure.scene = (payout.handed ?? 0) > 0 ? { look, hold: 'envelope' } : { look };
    if (payout.t > THANKS_AT) {
      sayText(figure, staffTexts.leaverThanks, THANKS_SECS);
      figure.scene = undefined;
      payout.phase = 'leave';
      payout.t = 0;
      figure.exitX = sim.offscreenX(side, figure.x);
    }
    return true;
  }
  const home = sim.walkTo(figure, figure.exitX, sim.config.walkY, dt, WALK_PACE);
  if (home || payout.t > LEAVE_LIMIT) {
    figure.state = 'gone';
    return false;
  }
  return true;
}

simMethods({
  updatePayouts(dt: number): void {
    this.payouts = this.payouts.filter((payout) => {
      const figure = this.personLive(payout.pid);
      if (figure) return stepPayout(this, payout, figure, dt);
      // The figure was lost before the hand-over: the day's payroll pays him instead.
      if (payout.handed === null) this.wageAccrued += payout.amount;
      return false;
    });
  },
});
