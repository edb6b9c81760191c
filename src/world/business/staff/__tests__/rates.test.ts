import { describe, expect, it } from 'vitest';
import { stallCatalog } from '../../../../content';
import { openStall, tradeWorld } from './staffFixture';

describe('wage rates', () => {
  it.each([
    ['xoi', 1, 12],
    ['banhmi', 3, 17],
    ['comtron', 4, 20],
  ])('a %s worker at tier %i earns %ik an hour', (stallId, tier, rate) => {
    const sim = tradeWorld();
    openStall(sim, 0, stallId, tier);
    expect(sim.staffRate(sim.slots[0])).toBe(rate);
  });

  it('takes a stall kind’s own wage when it sets one', () => {
    const base = stallCatalog.get('xoi');
    stallCatalog.add({ ...base, id: 'test.wage', staffWage: 25 });
    const sim = tradeWorld();
    openStall(sim, 0, 'test.wage', 4);
    expect(sim.staffRate(sim.slots[0])).toBe(25);
  });

  it('pays ticket sellers the goods wage plus the stand’s level, and adds up the payroll', () => {
    const sim = tradeWorld();
    openStall(sim, 0, 'banhmi', 3);
    sim.slots[0].staff = 2;
    sim.goodsLevels.set('veso', 2);
    sim.goodsStaff.veso = 3;
    expect(sim.goodsStaffRate('veso')).toBe(14);
    expect(sim.payrollPerHour()).toBe(2 * 17 + 3 * 14);
  });

  it.each([
    [0, 1],
    [1, 0.85],
    [2, 0.65],
    [5, 0.65],
  ])('after %i unpaid day ends morale is %f', (days, morale) => {
    const sim = tradeWorld();
    sim.unpaidDays = days;
    expect(sim.staffMorale()).toBe(morale);
  });
});
