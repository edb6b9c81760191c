import { describe, expect, it } from 'vitest';
import type { JournalEntry, Sim } from '../../../index';
import { STEP } from '../../../__tests__';
import { bookProblems, recordEvents, staffedWorld } from './staffFixture';

/** A worker at work since morning, then cut: he leaves to be paid 36k. */
function cutWorker(cash = 500): Sim {
  const sim = staffedWorld(1, cash);
  const worker = sim.workers[0];
  worker.shift = 'working';
  worker.name = 'Lan';
  worker.earned = 36.4;
  sim.wageAccrued = 36.4;
  sim.setStaff(0, 0);
  return sim;
}

function stepPayouts(sim: Sim, seconds: number): void {
  for (let t = 0; t < seconds; t += STEP) sim.updatePayouts(STEP);
}

function wageEntries(sim: Sim): Array<[JournalEntry['kind'], number]> {
  return sim.ledger.filter((e) => e.key.startsWith('wage')).map((e) => [e.kind, e.amount]);
}

describe('a worker who leaves in the middle of the day', () => {
  it('walks to the hero and is paid what he earned today', () => {
    const sim = cutWorker();
    expect(sim.workers).toEqual([]);
    expect(sim.payouts).toMatchObject([{ amount: 36, name: 'Lan', phase: 'go', at: 's0', hours: 3 }]);
    expect(sim.wageAccrued).toBeCloseTo(0.4, 9);
    const figure = sim.personById(sim.payouts[0].pid);
    expect(figure).toMatchObject({ kind: 'npc', name: 'Lan', cast: 'event' });

    stepPayouts(sim, 30);
    expect(sim.payouts[0]?.phase ?? 'done').not.toBe('go');
    expect(sim.coins).toBe(464);
    expect(sim.hero.say).toBe('Đây, lương hôm nay 36k của em.');
    expect(wageEntries(sim)).toEqual([
      ['no', 36],
      ['chi', 36],
    ]);
    expect(sim.ledger.at(-1)?.text).toBe('Trả lương Lan nghỉ việc');
    expect(bookProblems(sim)).toEqual([]);
  });

  it('is owed what the cash cannot pay', () => {
    const sim = cutWorker(20.5);
    const events = recordEvents(sim);
    stepPayouts(sim, 30);
    expect(sim.coins).toBe(0.5);
    expect(sim.wageOwed).toBe(16);
    expect(sim.hero.say).toBe('Đây 20k, còn 16k anh ghi sổ nợ, mai trả em.');
    expect(events.find((e) => e.verb === 'wageOwed')?.data).toEqual({ owed: 16, days: 0, kept: 1 });
    expect(bookProblems(sim)).toEqual([]);
  });

  it('cut at night leaves no payout: the day end pays him', () => {
    const sim = staffedWorld(1, 500);
    sim.phase = 'closing';
    sim.workers[0].shift = 'cleaning';
    sim.workers[0].earned = 36;
    sim.wageAccrued = 36;
    sim.setStaff(0, 0);
    expect(sim.payouts).toEqual([]);
    sim.endDay();
    expect(wageEntries(sim)).toEqual([
      ['no', 36],
      ['chi', 36],
    ]);
  });

  // Each hour worked is paid once: by the hand-over when it happened, else by the day's payroll.
  it.each([
    ['still walking to the hero', (): void => {}, 0],
    [
      'standing before the hero, not yet paid',
      (sim: Sim) => Object.assign(sim.payouts[0], { phase: 'pay', t: 1 }),
      0,
    ],
    ['paid at the hand-over', (sim: Sim) => stepPayouts(sim, 30), 36],
  ])('%s at the day end is paid once', (_, arrange, paidInPerson) => {
    const sim = cutWorker(5000);
    arrange(sim);
    const paidSoFar = () => sim.ledger.filter((e) => e.key === 'wage').reduce((s, e) => s + e.amount, 0);
    expect(paidSoFar()).toBe(paidInPerson);
    sim.endDay();
    const accrued = sim.ledger.filter((e) => e.key === 'wage.accrue').reduce((s, e) => s + e.amount, 0);
    expect(accrued).toBe(36);
    expect(paidSoFar()).toBe(36);
    expect(sim.payouts).toEqual([]);
    expect(bookProblems(sim)).toEqual([]);
  });

  it('whose figure is lost before the hand-over is paid by the day end', () => {
    const sim = cutWorker(5000);
    const figure = sim.personById(sim.payouts[0].pid);
    if (figure) figure.state = 'gone';
    sim.updatePayouts(STEP);
    expect(sim.payouts).toEqual([]);
    expect(sim.wageAccrued).toBeCloseTo(36.4, 9);
    sim.endDay();
    expect(sim.ledger.filter((e) => e.key === 'wage').reduce((s, e) => s + e.amount, 0)).toBe(36);
  });
});
