import { describe, expect, it } from 'vitest';
import { checkBooks, type Sim } from '../../../index';
import { putPerson } from '../../../__tests__';
import { fixRandom } from '../../../business/leases/__tests__';
import { openStall } from '../../../business/__tests__';
import { socialWorld, standing } from '../../__tests__/socialFixture';

/** Today's takings, all at lot 0. */
function takings(sim: Sim, revenue: number): void {
  sim.slotStats(0).revenue = revenue;
}

describe('social money', () => {
  it('rounds the tally at every addition, halves upward, and ignores amounts that are not positive', () => {
    const sim = socialWorld();
    sim.socialGain('save', 0.25);
    expect(sim.today.social).toEqual({ save: 0.3 });
    sim.socialGain('save', 0.25);
    sim.socialGain('save', 0);
    sim.socialGain('save', -4);
    sim.socialGain('gift', Number.NaN);
    expect(sim.today.social).toEqual({ save: 0.6 });
    expect(sim.socialTotal()).toBe(1);
    expect([sim.socialTotal(null), sim.socialTotal(sim.freshStats())]).toEqual([0, 0]);
  });

  it('counts a sale as brought by ties for today’s guests and for anyone a regular introduced', () => {
    const sim = socialWorld();
    standing(sim, 40, 50, ['buy', 'talk']);
    sim.soc.introduce(40, 41, sim.day);
    const introduced = putPerson(sim, 'stall', { rid: 41 });
    const guest = putPerson(sim, 'stall', { rid: 42 });
    const stranger = putPerson(sim, 'stall', { rid: 43 });
    sim.socialGuests.add(guest.id);
    sim.socialSale(introduced, 30);
    sim.socialSale(guest, 20);
    sim.socialSale(stranger, 50);
    expect(sim.today.social).toEqual({ guests: 50 });
  });
});

describe('the morning’s spoiled stock', () => {
  it.each([
    [11, 3, 0],
    [100, 15, 0],
    [100, 30, 0.999],
  ])('takes from %d portions %d (draw %d), booked as a loss of stock', (stock, lost, draw) => {
    const sim = socialWorld();
    openStall(sim, 0, 'xoi', 1, stock);
    fixRandom(sim, [0, 0, draw]);
    const told: unknown[] = [];
    sim.bus.on({ verb: 'secretDone' }, (e) => told.push(e.data));
    sim.lifeLeaksMorning();
    expect(sim.slots[0].stock).toBe(stock - lost);
    expect(sim.ledger.at(-1)).toMatchObject({ key: 'spoil', dr: '811', cr: '156', text: `Hàng Xôi để qua đêm bị ôi: bỏ ${lost} phần` });
    expect(told).toEqual([{ story: 'spoil', text: `Hàng để qua đêm bị ôi: Xôi bỏ ${lost} phần` }]);
  });

  it('spares a lot of ten portions, and most mornings', () => {
    const sim = socialWorld();
    openStall(sim, 0, 'xoi', 1, 10);
    fixRandom(sim, [0]);
    sim.lifeLeaksMorning();
    openStall(sim, 0, 'xoi', 1, 50);
    fixRandom(sim, [0.19]);
    sim.lifeLeaksMorning();
    expect([sim.slots[0].stock, sim.ledger.filter((e) => e.key === 'spoil')]).toEqual([50, []]);
  });
});

describe('the evening’s counterfeit note', () => {
  it.each([
    [380, 5000, 0],
    [20000, 5000, 500],
    [1000, 5000, 60],
    [4000, 5000, 220],
  ])('on %dk of takings with %dk in the till costs %dk', (revenue, cash, loss) => {
    const sim = socialWorld(cash);
    takings(sim, revenue);
    fixRandom(sim, [0.1, 0.5]);
    sim.lifeLeaksEvening();
    expect(sim.coins).toBe(cash - loss);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });

  it('takes at most the cash in the till and nothing from an empty one, leaving no debt behind', () => {
    const sim = socialWorld(120);
    takings(sim, 20000);
    const told: unknown[] = [];
    sim.bus.on({ verb: 'secretDone' }, (e) => told.push(e.data));
    fixRandom(sim, [0.1, 0.5]);
    sim.lifeLeaksEvening();
    expect([sim.coins, sim.wageOwed]).toEqual([0, 0]);
    expect(sim.ledger.at(-1)).toMatchObject({ kind: 'chi', key: 'loss', text: 'Dính tiền giả khi thối tiền', amount: 120 });
    expect(told).toEqual([{ story: 'fake', text: 'Đếm tiền cuối ngày: dính tiền giả 120k' }]);
    sim.lifeLeaksEvening();
    expect([sim.coins, sim.wageOwed, told.length]).toEqual([0, 0, 1]);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });
});
