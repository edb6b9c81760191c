import { describe, expect, it } from 'vitest';
import { checkBooks, postEntry, type Sim } from '../index';
import { newWorld, STEP, WHOLE_DAYS } from './worldFixture';

/** A day of scripted trade at the stand, every cash and debt change booked as the business books it. */
function trade(sim: Sim, hour: number): void {
  if (hour % 1 !== 0) return;
  sim.coins += 10;
  sim.book('thu', 'veso.sell', 'Bán vé lẻ', 10, 1, undefined, 'Chủ quầy');
  if (hour === 8) {
    sim.agentDebt += 690;
    sim.book('no', 'veso.bill', 'Nhận 100 vé của đại lý (ghi nợ)', 690, 100);
  }
  if (hour === 12 || hour === 18) {
    const pay = Math.min(Math.floor(sim.coins), sim.agentDebt);
    sim.coins -= pay;
    sim.agentDebt -= pay;
    sim.book('tra', 'veso.pay', 'Trả nợ đại lý', pay);
  }
  if (hour === 14) {
    const treat = Math.min(15, Math.floor(sim.coins));
    sim.coins -= treat;
    sim.book('chi', 'social', 'Mời hàng xóm ly cà phê', treat);
  }
  if (hour === 15 && sim.day % 2 === 0) {
    // A payment that overdrew the cash, posted as it stood; the repair check turns it into wages owed.
    sim.coins -= 40;
    postEntry(sim.books, '811', '111', 40);
  }
  if (hour === 19 && sim.wageOwed > 0) {
    const pay = Math.min(Math.floor(sim.coins), sim.wageOwed);
    sim.coins -= pay;
    sim.wageOwed -= pay;
    sim.book('chi', 'wage', 'Trả bớt nợ lương', pay);
  }
}

describe('soak', () => {
  it('keeps the books equal to the world through several days', () => {
    const sim = newWorld(20260925);
    sim.adjust('111', '4111', 'reconcile', 'Số dư đầu kỳ: tiền mặt', sim.coins);
    sim.rentShare = 5;
    const problems: string[] = [];
    let lastHour = -1;
    while (sim.day <= 6) {
      sim.update(STEP);
      const hour = Math.floor(sim.hour * 2) / 2;
      if (sim.phase === 'open' && hour !== lastHour) {
        lastHour = hour;
        trade(sim, hour);
      }
      if (sim.phase === 'summary') {
        problems.push(...checkBooks(sim.books, sim.ledger, sim).map((p) => `day ${sim.day}: ${p}`));
        sim.startDay();
        lastHour = -1;
      }
    }
    expect(problems).toEqual([]);
    expect(sim.ledger.filter((e) => e.key === 'wage.owed')).toHaveLength(3);
    expect(sim.coins).toBeGreaterThanOrEqual(0);
  }, WHOLE_DAYS);
});
