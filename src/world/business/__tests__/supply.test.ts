import { describe, expect, it, vi } from 'vitest';
import { goodsCatalog } from '../../../content';
import { accountBalance, checkBooks, type Sim } from '../../index';
import { setHour, STEP } from '../../__tests__';
import { booked, openStall, person, tradeWorld } from './tradeFixture';

const veso = () => goodsCatalog.get('veso');

describe('ticket orders', () => {
  it.each<[string, number, number]>([
    ['nothing owed', 0, 439],
    ['a debt just under the cap', 2990, 0],
    ['a debt over the cap', 3200, 0],
  ])('leaves credit for tickets with %s', (_name, debt, qty) => {
    const sim = tradeWorld();
    sim.agentDebt = debt;
    expect(sim.creditQty(veso())).toBe(qty);
  });

  it.each<[string, number, boolean, number]>([
    ['in the morning', 9, false, 100],
    ['four hours before the draw', 13, false, 58],
    ['an hour before the draw', 16, false, 25],
    ['after the day’s tickets went back', 18, true, 100],
  ])('plans the batch %s', (_name, hour, returned, qty) => {
    const sim = tradeWorld(0, hour);
    if (returned) sim.expiredToday.veso = true;
    expect(sim.plannedQty(veso())).toBe(qty);
    expect(sim.goodsBatchLabel('veso')).toBe(returned ? 'vé kỳ ngày mai' : 'vé xổ 16:15 hôm nay');
  });

  it('orders a batch with the delivery fee, once at a time', () => {
    const sim = tradeWorld();
    const emit = vi.spyOn(sim, 'emit');
    expect(sim.orderGoods('veso')).toBeNull();
    expect(sim.pending).toEqual([{ goodsId: 'veso', qty: 100, eta: 9, dispatched: false, cost: 690 }]);
    expect(sim.goodsStats('veso').cost).toBe(690);
    expect(emit).toHaveBeenCalledWith('goods', 'ordered', 'veso', expect.objectContaining({ kind: 'veso', qty: 100, cost: 690 }));
    expect(sim.orderGoods('veso')).toBe('Đại lý đang giao');
    expect(sim.ledger).toEqual([]);
  });

  it('refuses an order the credit cannot cover', () => {
    const sim = tradeWorld();
    sim.agentDebt = 2990;
    expect(sim.orderGoods('veso')).toBe('Nợ đại lý chạm 3000k rồi, trả bớt mới lấy vé được!');
    expect(sim.pending).toEqual([]);
  });

  it.each<[string, number, number]>([
    ['the cabinet', 0, 9],
    ['the agency', 2, 5.85],
    ['the tower', 3, 4.05],
  ])('brings tickets to %s in its lead time', (_name, level, secs) => {
    const sim = tradeWorld();
    sim.goodsLevels.set('veso', level);
    expect(sim.leadTime(veso())).toBeCloseTo(secs, 10);
  });

  it.each<[string, (sim: ReturnType<typeof tradeWorld>) => void, boolean]>([
    ['at 20 tickets left', (sim) => sim.stock.set('veso', 20), true],
    ['at 21 tickets left', (sim) => sim.stock.set('veso', 21), false],
    ['with an order on its way', (sim) => sim.orderGoods('veso'), false],
    ['while the hero is off to the agent', (sim) => (sim.hero.task = { kind: 'trip' }), false],
    ['with the credit used up', (sim) => (sim.agentDebt = 2990), false],
  ])('needs a reorder %s', (_name, prepare, needs) => {
    const sim = tradeWorld();
    prepare(sim);
    expect(sim.needsReorder(veso())).toBe(needs);
  });
});

describe('the ticket agent', () => {
  it('takes a delivery into the stand and books it as owed to the agent', () => {
    const sim = tradeWorld();
    sim.orderGoods('veso');
    const rider = person(sim, 'supplier', { goodsId: 'veso', qty: 100, x: 820 });
    const release = vi.spyOn(sim, 'releaseVehicle');
    sim.receiveDelivery(rider);
    expect(sim.stock.get('veso')).toBe(120);
    expect(sim.pending).toEqual([]);
    expect(sim.agentDebt).toBe(690);
    expect(sim.billDue).toEqual({ cost: 690, x: 820 });
    expect(sim.ledger.map(booked)).toEqual([
      { kind: 'no', key: 'veso.bill', text: 'Đại lý giao vé — ghi nợ', amount: 690, dr: '156', cr: '331', doc: 'PN0001' },
    ]);
    expect(sim.ledger[0].debt).toBe(690);
    expect(release).toHaveBeenCalledWith(rider);
    expect(sim.count('goods/restocked/veso')).toBe(1);
  });

  it.each<[string, number, number, number, number]>([
    ['less than the debt', 500, 1000, 500, 190],
    ['more than the debt', 1000, 1000, 690, 0],
    ['more than the cash', 400, 1000, 400, 290],
  ])('pays the agent %s', (_name, cash, amount, paid, left) => {
    const sim = tradeWorld(cash);
    sim.agentDebt = 690;
    expect(sim.payAgent(amount)).toBe(paid);
    expect([sim.coins, sim.agentDebt]).toEqual([cash - paid, left]);
    expect(booked(sim.ledger[0])).toEqual({
      kind: 'tra',
      key: 'veso.pay',
      text: 'Trả nợ đại lý',
      amount: paid,
      dr: '331',
      cr: '111',
      doc: 'PC0001',
    });
  });

  it('writes off a remainder under 0.5k, so the payable stays equal to the debt', () => {
    const sim = tradeWorld(224);
    sim.reconcileBooks();
    sim.settleAgent(224.4, 800);
    sim.payAgent(224);
    expect(sim.agentDebt).toBe(0);
    expect(booked(sim.ledger[sim.ledger.length - 1])).toEqual({
      kind: 'dc',
      key: 'veso.pay',
      text: 'Xoá phần lẻ nợ đại lý dưới 0,5k',
      amount: 0.4,
      dr: '331',
      cr: '711',
      doc: 'PKT0002',
    });
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });

  it('writes off the dust the update step clears as well', () => {
    const sim = tradeWorld();
    sim.agentDebt = 0.3;
    sim.book('no', 'veso.bill', 'Đại lý giao vé — ghi nợ', 0.3);
    sim.update(STEP);
    expect(sim.agentDebt).toBe(0);
    expect(accountBalance(sim.books, '331')).toBeCloseTo(0, 10);
  });

  it('starts the ten-day count at 2000 and ends the game on the eleventh day start', () => {
    const sim = tradeWorld();
    sim.day = 3;
    sim.agentDebt = 2000;
    sim.update(STEP);
    expect(sim.debtDay).toBe(3);
    expect(sim.debtDaysLeft()).toBe(10);
    sim.phase = 'summary';
    sim.day = 12;
    sim.startDay();
    expect(sim.gameOver).toBeNull();
    sim.phase = 'summary';
    sim.startDay();
    expect(sim.gameOver).toBe('Nợ đại lý 2000k quá 10 ngày chưa trả');
  });

  it('stops the count once the debt is paid below 2000', () => {
    const sim = tradeWorld(100);
    sim.agentDebt = 2050;
    sim.debtDay = 2;
    sim.payAgent(100);
    expect(sim.debtDay).toBeNull();
  });
});

describe('ingredient orders', () => {
  it.each<[string, (sim: ReturnType<typeof tradeWorld>) => void, string]>([
    ['a lot without a stall', (sim) => (sim.slots[0].stallId = null), 'Ô chưa có quầy'],
    ['a truck already coming', (sim) => sim.orderSupply(0), 'Xe hàng đang tới'],
    ['a lot being sold off', (sim) => (sim.liquidation = { slot: 0 } as unknown as Sim['liquidation']), 'Quầy đang thanh lý'],
    ['cash under the charge and five portions', (sim) => (sim.coins = 59), 'Không đủ tiền nhập nguyên liệu'],
  ])('refuses %s', (_name, prepare, refusal) => {
    const sim = tradeWorld(100);
    openStall(sim, 0, 'xoi', 1, 0);
    prepare(sim);
    const before = sim.pending.length;
    expect(sim.orderSupply(0)).toBe(refusal);
    expect(sim.pending).toHaveLength(before);
  });

  it('orders what the cash allows, unpaid, and books nothing yet', () => {
    const sim = tradeWorld(60);
    openStall(sim, 0, 'xoi', 1, 0);
    expect(sim.orderSupply(0)).toBeNull();
    expect(sim.pending).toEqual([{ goodsId: '', slot: 0, qty: 5, eta: 3, dispatched: false, cost: 60, unpaid: true }]);
    expect(sim.coins).toBe(60);
    expect(sim.ledger).toEqual([]);
  });

  it('fills up to the share of the capacity asked for', () => {
    const sim = tradeWorld(5000);
    openStall(sim, 0, 'xoi', 1, 10);
    sim.orderSupply(0, 75);
    expect(sim.pending[0]).toMatchObject({ qty: 35, cost: 330 });
  });

  it.each<[number, number, boolean]>([
    [100, 27, true],
    [100, 28, false],
    [50, 13, true],
    [50, 14, false],
  ])('at a fill of %i%% a lot with %i portions needs supply: %s', (fill, stock, needs) => {
    const sim = tradeWorld();
    openStall(sim, 0, 'xoi', 1, stock);
    sim.supplyFill = fill;
    expect(sim.needsSupply(sim.slots[0])).toBe(needs);
  });

  it('collects a bill at delivery from cash and owes the rest', () => {
    const sim = tradeWorld(45.7);
    openStall(sim, 0, 'xoi', 1, 0);
    expect(sim.collectSupplyBill(0, 60)).toEqual({ paid: 45, owed: 15 });
    expect(sim.coins).toBeCloseTo(0.7, 10);
    expect([sim.supplyDebt, sim.slotStats(0).cost]).toEqual([15, 60]);
    expect(sim.ledger.map(booked)).toEqual([
      {
        kind: 'chi',
        key: 'stall.0',
        text: 'Trả tiền nguyên liệu Xôi (gồm phí xe) khi giao',
        amount: 45,
        dr: '156',
        cr: '111',
        doc: 'PC0001',
      },
      {
        kind: 'no',
        key: 'supply.bill',
        text: 'Nợ tiền nguyên liệu Xôi — giao rồi, chưa đủ tiền trả',
        amount: 15,
        dr: '156',
        cr: '331',
        doc: 'PN0001',
      },
    ]);
  });

  it('pays the ingredient debt down from 80% of the cash', () => {
    const sim = tradeWorld(10.7);
    sim.supplyDebt = 15;
    sim.paySupplyDebt();
    expect([sim.supplyDebt, sim.ledger[0].text, sim.ledger[0].amount]).toEqual([7, 'Trả bớt nợ tiền nguyên liệu (còn 7k)', 8]);
    sim.coins = 0.9;
    sim.paySupplyDebt();
    expect(sim.ledger).toHaveLength(1);
    sim.coins = 100;
    sim.paySupplyDebt();
    expect([sim.supplyDebt, sim.coins]).toEqual([0, 93]);
    expect(booked(sim.ledger[1])).toMatchObject({ kind: 'tra', key: 'supply.bill', text: 'Trả hết nợ tiền nguyên liệu', dr: '331', cr: '111' });
  });

  it('pays the debt every 5 s of the update step', () => {
    const sim = tradeWorld(100);
    setHour(sim, 9);
    sim.supplyDebt = 10;
    sim.supplyPayT = 0.01;
    sim.update(STEP);
    expect([sim.supplyDebt, sim.supplyPayT]).toEqual([0, 5]);
  });
});
