import { describe, expect, it } from 'vitest';
import type { Sim } from '../../../index';
import { bookProblems, recordEvents, staffedWorld, tradeWorld } from './staffFixture';

/** Wages owed from earlier days, booked as the world holds them. */
function owe(sim: Sim, amount: number, days: number): void {
  sim.wageOwed = amount;
  sim.unpaidDays = days;
  sim.adjust('6421', '334', 'wage.accrue', 'Lương còn nợ từ trước', amount);
}

describe('the day-end payroll', () => {
  it.each([
    { cash: 500, today: 400, owed: 0, days: 0, paid: 350, left: 50, after: 1 },
    { cash: 1000, today: 400, owed: 0, days: 0, paid: 400, left: 0, after: 0 },
    { cash: 500, today: 400, owed: 100, days: 1, paid: 350, left: 150, after: 2 },
    { cash: 500.7, today: 300, owed: 200, days: 2, paid: 500, left: 0, after: 0 },
    { cash: 200.9, today: 0, owed: 300, days: 2, paid: 200, left: 100, after: 3 },
  ])('with cash $cash, $today due today and $owed owed it pays $paid', ({ cash, today, owed, days, paid, left, after }) => {
    const sim = tradeWorld(cash);
    owe(sim, owed, days);
    sim.wageAccrued = today;
    sim.endDay();
    expect(sim.coins).toBeCloseTo(cash - paid, 6);
    expect(sim.wageOwed).toBe(left);
    expect(sim.unpaidDays).toBe(after);
    expect(sim.wageAccrued).toBe(0);
    expect(sim.today.wages).toBe(today);
    expect(bookProblems(sim)).toEqual([]);
  });

  it('books the day’s wages as a payable, then the payment that leaves some owed', () => {
    const sim = tradeWorld(500);
    sim.wageAccrued = 399.6;
    const events = recordEvents(sim);
    sim.endDay();
    const wages = sim.ledger.filter((e) => e.key.startsWith('wage'));
    expect(wages.map((e) => [e.kind, e.text, e.amount, e.dr, e.cr])).toEqual([
      ['no', 'Lương phải trả nhân viên ngày 1', 400, '6421', '334'],
      ['chi', 'Trả lương nhân viên ngày 1 (còn nợ 50k)', 350, '334', '111'],
    ]);
    const owedEvent = events.find((e) => e.verb === 'wageOwed');
    expect(owedEvent?.data).toEqual({ owed: 50, days: 1, kept: 150 });
    expect(events.find((e) => e.verb === 'dayEnded')?.data).toEqual({ day: 1, wages: 350 });
  });

  it('lists each worker’s pay for the day', () => {
    const sim = staffedWorld(2);
    sim.workers[0].earned = 30.4;
    sim.workers[0].name = 'Lan';
    sim.workers[1].earned = 0.3;
    sim.wageAccrued = 30.7;
    sim.endDay();
    expect(sim.today.staffPay).toEqual([{ at: 's0', name: 'Lan', amount: 30, hours: 30.4 / 12 }]);
    expect(sim.workers.map((w) => w.earned)).toEqual([0, 0]);
  });

  it('lets everybody go after the third unpaid day end, though nobody is on shift then', () => {
    const sim = staffedWorld(2, 0);
    sim.setGoodsStaff('veso', 1);
    for (const w of sim.workers) w.shift = 'off';
    owe(sim, 100, 2);
    const events = recordEvents(sim);
    sim.endDay();
    expect(sim.slots[0].staff).toBe(0);
    expect(sim.goodsStaff.veso).toBe(0);
    expect(sim.workers).toEqual([]);
    expect(sim.wageOwed).toBe(100);
    expect(events.filter((e) => e.verb === 'staffQuit').map((e) => e.data)).toEqual([{ owed: 100 }]);
    expect(events.some((e) => e.verb === 'wageOwed')).toBe(false);
  });
});

describe('wage debt', () => {
  it.each([
    { cash: 50.8, owed: 120, pay: 50, left: 120 - 50, text: 'Trả bớt nợ lương (còn 70k)', days: 2, line: 'staff.paidPart' },
    { cash: 500, owed: 120, pay: 120, left: 0, text: 'Trả hết nợ lương nhân viên', days: 0, line: 'staff.paid' },
  ])('pays $pay of $owed from cash $cash', ({ cash, owed, pay, left, text, days, line }) => {
    const sim = staffedWorld(1, cash);
    owe(sim, owed, 2);
    const events = recordEvents(sim);
    expect(sim.payWageDebt()).toBe(pay);
    expect(sim.wageOwed).toBe(left);
    expect(sim.unpaidDays).toBe(days);
    expect(sim.ledger.at(-1)).toMatchObject({ kind: 'chi', key: 'wage', text, amount: pay });
    expect(sim.workers[0].sayKey).toBe(line);
    expect(events.find((e) => e.verb === 'wagePaid')?.data).toEqual({ amount: pay, left });
    expect(bookProblems(sim)).toEqual([]);
  });

  it('pays nothing without cash', () => {
    const sim = tradeWorld(0.9);
    owe(sim, 40, 1);
    expect(sim.payWageDebt()).toBe(0);
    expect(sim.wageOwed).toBe(40);
  });
});
