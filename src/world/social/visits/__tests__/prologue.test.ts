import { describe, expect, it } from 'vitest';
import { goodsCatalog } from '../../../../content';
import { checkBooks, type Sim } from '../../../index';
import { setHour } from '../../../__tests__';
import { balance, rows } from '../../../business/leases/__tests__';
import { socialWorld } from '../../__tests__/socialFixture';

function inPrologue(id: string, coins: number, hour = 7): Sim {
  const sim = socialWorld(coins, hour);
  sim.prep = null;
  sim.prologue = { id, fired: 0, collapsed: false, debt: 0, spent: 0 };
  return sim;
}

const books = (sim: Sim) => checkBooks(sim.books, sim.ledger, sim);

describe('a prologue beat', () => {
  it('takes 1000 tickets on the agent’s credit at the buying price, into the stock', () => {
    const sim = inPrologue('ve', 100);
    const goods = goodsCatalog.list()[0];
    const price = sim.levelOf(goods).buyPrice;
    const stock = sim.stock.get(goods.id) ?? 0;
    sim.applyProBeat({ day: 1, hour: 7.4, mood: 'laugh', say: '', tickets: 1000, note: 'Lấy chịu 1.000 tờ vé' });
    const cost = Math.round(1000 * price);
    expect([sim.agentDebt, sim.prologue!.debt, sim.stock.get(goods.id)]).toEqual([cost, cost, stock + 1000]);
    expect(rows(sim, 'veso.bill').at(-1)?.text).toBe(`Lấy chịu 1.000 tờ vé (${price}k/tờ) — ghi nợ đại lý`);
    expect(books(sim)).toEqual([]);
  });

  it.each([
    // [case, beat fields, cash before, cash after, 3388 after, debt, spent]
    ['a loan of 5000 owing 6500', { cash: 5000, debt: 6500 }, 100, 5100, 6500, 6500, 0],
    ['a fine owed in full', { debt: 2000 }, 100, 100, 2000, 2000, 0],
    ['a cost within the cash', { cost: 800 }, 1000, 200, 0, 0, 800],
    ['a cost beyond the cash, the rest borrowed', { cost: 1200 }, 500, 0, 700, 700, 1200],
  ])('%s', (_case, fields, before, after, owed, debt, spent) => {
    const sim = inPrologue('vay', before);
    sim.applyProBeat({ day: 1, hour: 8, mood: 'calm', say: '', note: 'N', ...fields });
    expect([sim.coins, balance(sim, '3388'), sim.prologue!.debt, sim.prologue!.spent]).toEqual([after, owed, debt, spent]);
    expect(books(sim)).toEqual([]);
  });
});

describe('the prologue’s course', () => {
  it('asks each money decision, and a notice left open 20 s confirms itself eagerly', () => {
    const sim = inPrologue('sang', 5000, 8.3);
    const asks: number[] = [];
    sim.bus.on({ subject: 'game', verb: 'proAsk' }, (e) => asks.push(Number(e.id)));
    sim.updatePrologue(1 / 60);
    expect([asks, sim.proAsk?.i, sim.hero.say]).toEqual([[0], 0, 'Làm ăn phải có mặt mũi! Mua dù lớn cho sang!']);
    for (let t = 0; t < 21; t += 0.5) sim.updatePrologue(0.5);
    expect([sim.proAsk, sim.prologue!.fired, sim.hero.say, sim.coins]).toEqual([null, 1, 'Chốt! Làm luôn!', 4200]);
  });

  it('collapses at day 2, 12:00: the creditors take the till for the loans before the agent, then ends at 7.6 s', () => {
    const sim = inPrologue('vay', 100, 12);
    sim.day = 2;
    sim.applyProBeat({ day: 1, hour: 8, mood: 'calm', say: '', cash: 2900, debt: 6500, note: 'Vay' });
    sim.owe('agentDebt', 'veso.bill', 'Vé', 400);
    sim.prologue!.fired = 99;
    const ends: unknown[] = [];
    sim.bus.on({ subject: 'game', verb: 'prologueEnd' }, (e) => ends.push(e.data));
    sim.updatePrologue(1 / 60);
    expect([sim.prologue!.collapsed, sim.coins, balance(sim, '3388'), sim.agentDebt]).toEqual([true, 0, 3500, 400]);
    expect(sim.heroPrologue()).toBe(true);
    for (let t = 0; t < 8; t += 0.1) sim.updatePrologue(0.1);
    expect(ends).toEqual([{ id: 'vay', debt: 3900, spent: 0 }]);
    expect(books(sim)).toEqual([]);
  });

  it('pays the agent from what the loans leave, and takes the rest as penalties', () => {
    const sim = inPrologue('ve', 1000, 12);
    setHour(sim, 12);
    sim.day = 2;
    sim.owe('agentDebt', 'veso.bill', 'Vé', 300);
    sim.prologue!.debt = 300;
    sim.prologue!.fired = 99;
    sim.updatePrologue(1 / 60);
    expect([sim.coins, sim.agentDebt, sim.prologue!.debt, rows(sim, 'prologue').map((r) => r.amount)]).toEqual([0, 0, 0, [700]]);
  });
});
