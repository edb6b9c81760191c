import { describe, expect, it, vi } from 'vitest';
import { goodsCatalog } from '../../../content';
import type { Sim } from '../../index';
import { booked, person, tradeWorld } from './tradeFixture';

function standWith(stand: number, hand: number): Sim {
  const sim = tradeWorld(0);
  sim.stock.set('veso', stand);
  sim.hero.carried.set('veso', hand);
  return sim;
}

const buyer = (sim: Sim, over = {}) =>
  person(sim, 'goods', { goodsId: 'veso', state: 'buying', patience: 30, patienceMax: 30, tipRate: 0.3, ...over });

describe('completeSale', () => {
  it('sells one ticket from the hero’s hand with a tip booked apart and outside the VAT', () => {
    const sim = standWith(20, 5);
    const p = buyer(sim);
    expect(sim.completeSale(p, true)).toBe(true);
    expect([sim.coins, sim.hero.carried.get('veso'), sim.stock.get('veso')]).toEqual([13, 4, 20]);
    expect(sim.ledger.map(booked)).toEqual([
      { kind: 'thu', key: 'veso.sell', text: 'Bán vé lẻ (đã gồm VAT)', amount: 10, dr: '111', cr: '511', doc: 'PT0001' },
      { kind: 'thu', key: 'veso.tip', text: 'Tiền boa (không chịu VAT)', amount: 3, dr: '111', cr: '711', doc: 'PT0002' },
    ]);
    expect(sim.ledger[0]).toMatchObject({ qty: 1, by: 'Tavin' });
    expect(sim.books.vatBase).toBe(10);
    expect(sim.lottery.soldToday).toBe(1);
    expect(sim.goodsStats('veso')).toMatchObject({ sold: 1, revenue: 13 });
    expect(sim.count('goods/sold/veso')).toBe(1);
    expect(p).toMatchObject({ holding: 'ticket', state: 'leaving' });
  });

  it('lets a ticket seller sell from the stand, by his title and without a tip', () => {
    const sim = standWith(20, 5);
    sim.completeSale(buyer(sim), false);
    expect([sim.coins, sim.stock.get('veso'), sim.hero.carried.get('veso')]).toEqual([10, 19, 5]);
    expect(sim.ledger).toHaveLength(1);
    expect(sim.ledger[0]).toMatchObject({ key: 'veso.sell', amount: 10, by: 'Nhân viên vé số' });
  });

  it('scales the hero’s tip with the patience left', () => {
    const sim = standWith(0, 5);
    sim.completeSale(buyer(sim, { patience: 10, tipRate: 0.5 }), true);
    expect(sim.coins).toBe(12);
  });

  it.each<[string, boolean, number, [number, number]]>([
    ['the hero empties his hand first', true, 35, [7, 0]],
    ['a seller empties the stand first', false, 35, [0, 7]],
    ['a bundle bigger than the stock takes it all', true, 100, [0, 0]],
  ])('sells in bulk: %s', (_name, byHero, asked, [stand, hand]) => {
    const sim = standWith(30, 12);
    const qty = Math.min(asked, 42);
    expect(sim.completeSale(buyer(sim, { bulk: asked }), byHero)).toBe(true);
    expect([sim.stock.get('veso'), sim.hero.carried.get('veso')]).toEqual([stand, hand]);
    expect(sim.coins).toBeCloseTo(qty * 8.3, 10);
    expect(booked(sim.ledger[0])).toEqual({
      kind: 'thu',
      key: 'veso.bulk',
      text: `Bán sỉ ${qty} tờ (8.3k/tờ, đã gồm VAT) cho người bán dạo`,
      amount: Math.round(qty * 83) / 10,
      dr: '111',
      cr: '511',
      doc: 'PT0001',
    });
    expect(sim.ledger).toHaveLength(1);
  });

  it('sends the buyer back to waving when the seller’s own source is empty', () => {
    const sim = standWith(20, 0);
    const p = buyer(sim);
    expect(sim.completeSale(p, true)).toBe(false);
    expect(p.state).toBe('waving');
    expect(sim.ledger).toEqual([]);
  });

  it.each<[string, number, number, string]>([
    ['with the stand still stocked', 1, 5, 'Hết vé trên tay, vô tủ lấy!'],
    ['with nothing left', 1, 0, 'Hết vé rồi!'],
  ])('has the hero call out when his hand runs empty %s', (_name, hand, stand, line) => {
    const sim = standWith(stand, hand);
    sim.completeSale(buyer(sim), true);
    expect(sim.hero).toMatchObject({ say: line, sayTimer: 1.6 });
  });

  it('sends a buyer who came by bike off on it', () => {
    const sim = standWith(20, 5);
    const p = buyer(sim, { vehicleId: 77 });
    const release = vi.spyOn(sim, 'releaseVehicle');
    sim.completeSale(p, true);
    expect(release).toHaveBeenCalledWith(p);
  });

  it('counts no ticket for the draw once the day’s tickets went back', () => {
    const sim = standWith(20, 5);
    sim.expiredToday.veso = true;
    sim.completeSale(buyer(sim), true);
    expect(sim.lottery.soldToday).toBe(0);
  });
});

describe('expireGoods', () => {
  const veso = () => goodsCatalog.get('veso');

  it('returns the unsold tickets for 80% of their cost and orders the next batch', () => {
    const sim = standWith(20, 5);
    sim.expireGoods(veso());
    expect([sim.stock.get('veso'), sim.hero.carried.get('veso'), sim.coins]).toEqual([0, 0, 136]);
    expect(booked(sim.ledger[0])).toEqual({
      kind: 'thu',
      key: 'veso.refund',
      text: 'Trả 25 tờ vé ế cho đại lý, hoàn 80% vốn',
      amount: 136,
      dr: '111',
      cr: '156',
      doc: 'PT0001',
    });
    expect(sim.goodsStats('veso')).toMatchObject({ expired: 25, expiredCost: 34, refund: 136, cost: 690 });
    expect(sim.pending).toEqual([{ goodsId: 'veso', qty: 100, eta: 9, dispatched: false, cost: 690 }]);
    expect(sim.hero).toMatchObject({
      say: '17h xổ rồi — đại lý thu 25 tờ số cũ (lấy lại 136k), giao vé kỳ mới!',
      sayTimer: 2.6,
    });
    expect(sim.expiredToday.veso).toBe(true);
  });

  it.each<[string, number, string]>([
    ['orders the next batch', 0, '17h xổ rồi — đại lý giao vé kỳ mai!'],
    ['cannot order on credit', 2995, '17h xổ rồi, bán vé kỳ mai!'],
  ])('books nothing with no tickets left, and tells when it %s', (_name, debt, line) => {
    const sim = standWith(0, 0);
    sim.agentDebt = debt;
    sim.expireGoods(veso());
    expect(sim.ledger).toEqual([]);
    expect(sim.hero.say).toBe(line);
  });

  it('tops an order already on its way up to a full batch', () => {
    const sim = standWith(0, 0);
    sim.pending = [{ goodsId: 'veso', qty: 30, eta: 5, dispatched: true, cost: 214 }];
    sim.expireGoods(veso());
    expect(sim.pending).toEqual([{ goodsId: 'veso', qty: 100, eta: 5, dispatched: true, cost: 690 }]);
    expect(sim.goodsStats('veso').cost).toBeCloseTo(476, 10);
  });
});
