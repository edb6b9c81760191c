import { describe, expect, it } from 'vitest';
import { accountBalance, Sim } from '../../index';
import { booked, STREET_QUEST, tradeWorld } from './tradeFixture';

const level = (sim: Sim, index: number, cash: number) => {
  sim.goodsLevels.set('veso', index);
  sim.coins = cash;
  return sim;
};

describe('the ticket stand levels', () => {
  it.each<[string, number, number, boolean, string | null]>([
    ['at the top', 3, 99999, true, 'Đã tối đa'],
    ['without the quest it requires', 1, 99999, false, 'Chưa đủ điều kiện'],
    ['without the cash, trade-in counted', 1, 871, true, 'Cần 872k'],
    ['with cash and trade-in enough', 1, 872, true, null],
  ])('upgrades %s', (_name, index, cash, quest, answer) => {
    const sim = level(tradeWorld(), index, cash);
    if (!quest) sim.questsDone.delete(STREET_QUEST);
    expect(sim.upgradeGoods('veso')).toBe(answer);
    expect(sim.goodsLevel('veso')).toBe(answer === null ? index + 1 : index);
  });

  it.each<[string, number, boolean, string | null]>([
    ['money', 500, true, 'money'],
    ['requires', 99999, false, 'requires'],
    ['nothing', 872, true, null],
  ])('tells what blocks the next level: %s', (_name, cash, quest, blocked) => {
    const sim = level(tradeWorld(), 1, cash);
    if (!quest) sim.questsDone.delete(STREET_QUEST);
    expect(sim.nextLevel('veso')).toMatchObject({ level: { name: 'Đại lý vé số', cost: 900 }, blocked });
  });

  it('books the new stand as an asset and the old one as a trade-in against it', () => {
    const sim = level(tradeWorld(), 1, 1000);
    sim.books.assets['veso.upgrade'] = { cost: 80, dep: 0 };
    sim.upgradeGoods('veso');
    expect(sim.coins).toBe(128);
    expect(sim.ledger.map(booked)).toEqual([
      {
        kind: 'thu',
        key: 'veso.upgrade',
        text: 'Bán lại cơ sở cũ (Tủ vé số có dù, ghế) khi lên đời',
        amount: 28,
        dr: '111',
        cr: '211',
        doc: 'PT0001',
      },
      { kind: 'chi', key: 'veso.upgrade', text: 'Nâng cấp: Đại lý vé số', amount: 900, dr: '211', cr: '111', doc: 'PC0001' },
    ]);
    expect(sim.books.assets['veso.upgrade'].cost).toBe(952);
  });

  it('with cash short of the cost but covered by the trade-in, leaves exactly the difference', () => {
    const sim = level(tradeWorld(), 1, 880);
    sim.reconcileBooks();
    expect(sim.upgradeGoods('veso')).toBeNull();
    expect(sim.coins).toBe(8);
    expect(accountBalance(sim.books, '111')).toBe(8);
    expect(sim.reconcileBooks()).toBe(0);
  });

  it('trades nothing in at the top level', () => {
    expect(level(tradeWorld(), 3, 0).goodsTradeIn('veso')).toBe(0);
  });
});
