import { describe, expect, it, vi } from 'vitest';
import { accountBalance } from '../../index';
import { booked, entries, openStall, person, tradeWorld } from './tradeFixture';

function builtWorld(coins: number) {
  const sim = tradeWorld(1000);
  sim.buildStall(0, 'xoi');
  sim.coins = coins;
  return sim;
}

describe('paySetup', () => {
  it('pays the bill and buys the opening stock with the cash left', () => {
    const sim = builtWorld(230);
    const emit = vi.spyOn(sim, 'emit');
    sim.paySetup(sim.slots[0]);
    expect(sim.coins).toBe(6);
    expect(sim.slots[0].stock).toBe(6);
    expect(sim.ledger.map(booked)).toEqual([
      {
        kind: 'chi',
        key: 'stall.0',
        text: 'Thuê chỗ + mở Gánh xôi sáng — trả lúc nhận bàn giao',
        amount: 170,
        dr: '211',
        cr: '111',
        doc: 'PC0001',
      },
      {
        kind: 'chi',
        key: 'stall.0',
        text: 'Nhập 6 phần nguyên liệu khai trương',
        amount: 54,
        dr: '156',
        cr: '111',
        doc: 'PC0002',
      },
    ]);
    expect(sim.ledger[1].qty).toBe(6);
    expect(emit).toHaveBeenCalledWith('game', 'secretDone', 0, { story: 'build', text: 'Nhận bàn giao · trả 170k' });
  });

  it('splits a bill the cash cannot cover into a payment and a payable, and buys no stock with nothing left', () => {
    const sim = builtWorld(100.5);
    const emit = vi.spyOn(sim, 'emit');
    sim.paySetup(sim.slots[0]);
    expect(sim.coins).toBe(0.5);
    expect(sim.slots[0].stock).toBe(0);
    expect(sim.ledger.map(booked)).toEqual([
      {
        kind: 'chi',
        key: 'stall.0',
        text: 'Thuê chỗ + mở Gánh xôi sáng — trả lúc nhận bàn giao',
        amount: 100,
        dr: '211',
        cr: '111',
        doc: 'PC0001',
      },
      {
        kind: 'dc',
        key: 'stall.0',
        text: 'Thuê chỗ + mở Gánh xôi sáng — còn nợ bên giao',
        amount: 70,
        dr: '211',
        cr: '3388',
        doc: 'PKT0001',
      },
    ]);
    expect(emit).toHaveBeenCalledWith('game', 'secretDone', 0, {
      story: 'build',
      text: 'Nhận bàn giao · trả 170k (nợ 70k)',
    });
  });

  it('registers the whole price as gear and keeps the rest owed among the dues paid from cash', () => {
    const sim = builtWorld(100);
    sim.books.opened = true;
    sim.paySetup(sim.slots[0]);
    expect(sim.books.assets['stall.0']).toEqual({ cost: 170, dep: 0 });
    expect(sim.owes).toEqual([{ key: 'stall.0', text: 'Thuê chỗ + mở Gánh xôi sáng', amount: 70, acct: '3388' }]);
    expect(accountBalance(sim.books, '3388')).toBe(70);
    sim.closeBooks();
    expect(sim.books.assets['stall.0'].dep).toBeCloseTo(1.7, 10);
  });

  it('credits the trade-in of the old gear before paying an upgrade, and pays only once', () => {
    const sim = tradeWorld(174);
    openStall(sim, 0, 'xoi', 1);
    sim.books.assets['stall.0'] = { cost: 170, dep: 0 };
    sim.upgradeStall(0);
    const emit = vi.spyOn(sim, 'emit');
    sim.paySetup(sim.slots[0]);
    sim.paySetup(sim.slots[0]);
    expect(sim.coins).toBe(0);
    expect(sim.ledger.map(booked)).toEqual([
      {
        kind: 'thu',
        key: 'stall.0',
        text: 'Bán lại đồ cũ (Xe đẩy vỉa hè) khi lên đời',
        amount: 18,
        dr: '111',
        cr: '211',
        doc: 'PT0001',
      },
      {
        kind: 'chi',
        key: 'stall.0',
        text: 'Nâng cấp Xôi: Dù + bàn ghế — trả lúc nhận bàn giao',
        amount: 192,
        dr: '211',
        cr: '111',
        doc: 'PC0001',
      },
    ]);
    expect(sim.books.assets['stall.0'].cost).toBe(344);
    expect(emit).toHaveBeenCalledWith('game', 'tradeIn', 0, { amount: 18, name: 'Xe đẩy vỉa hè' });
  });
});

describe('forceOpen', () => {
  it('keeps an unpaid setup waiting for its hand-over, with the crew gone and the tier raised', () => {
    const sim = tradeWorld(1000);
    openStall(sim, 0, 'xoi', 1);
    sim.upgradeStall(0);
    const porter = person(sim, 'npc', { x: 1000, holding: 'table', action: 'carry' });
    sim.slots[0].setup!.porters = [porter.id];
    sim.forceOpen(sim.slots[0]);
    expect(sim.slots[0].tier).toBe(2);
    expect(sim.slots[0].setup).toMatchObject({ forced: true, crewDone: true, cover: 0, phase: 'chairs', t: 0 });
    expect(sim.slots[0].tablesOut).toBe(2);
    expect(porter).toMatchObject({ state: 'leaving', holding: null, action: null });
    expect(porter.exitX).toBeLessThan(sim.viewLeft);
  });

  it('opens a paid lot and drops the hero’s setup task there', () => {
    const sim = builtWorld(500);
    sim.paySetup(sim.slots[0]);
    sim.hero.task = { kind: 'setup', slot: 0 };
    const emit = vi.spyOn(sim, 'emit');
    sim.forceOpen(sim.slots[0]);
    expect(sim.slots[0].setup).toBeNull();
    expect(sim.hero.task).toBeNull();
    expect(emit).toHaveBeenCalledWith('stall', 'opened', 0, { kind: 'xoi', x: sim.counterX(sim.slots[0]) });
    expect(emit).toHaveBeenCalledWith('game', 'secretDone', 0, {
      story: 'build',
      text: 'Đội giao hàng đã bàn giao xong Xôi — mở bán!',
    });
    expect(entries(sim)).toHaveLength(2);
  });
});
