import { describe, expect, it } from 'vitest';
import { Sim } from '../../index';
import { booked, last, openStall, tradeWorld } from './tradeFixture';

describe('the lots along the street', () => {
  it('stops adding lots at 18, even with fewer than two free', () => {
    const sim = tradeWorld();
    for (let i = 0; i < 30 && sim.slots.length < 18; i++) {
      for (const slot of sim.slots) slot.stallId ??= 'xoi';
      sim.ensureFreeSlots();
    }
    for (const slot of sim.slots) slot.stallId ??= 'xoi';
    sim.ensureFreeSlots();
    expect(sim.slots).toHaveLength(18);
    expect(sim.slots.map((s) => s.cost).slice(0, 3)).toEqual([120, 216, 389]);
  });
});

describe('ownedSlots', () => {
  it('follows every change of the lots that own a stall, and hands out one list while none changes', () => {
    const sim = tradeWorld();
    const owned = () => sim.ownedSlots.map((s) => s.index);
    expect(owned()).toEqual([]);
    sim.slots[1].stallId = 'xoi';
    expect(owned()).toEqual([1]);
    const kept = sim.ownedSlots;
    expect(sim.ownedSlots).toBe(kept);
    sim.slots[0].stallId = 'caphe';
    expect(owned()).toEqual([0, 1]);
    expect(kept.map((s) => s.index)).toEqual([1]);
    sim.slots[1].stallId = null;
    expect(owned()).toEqual([0]);
    sim.slots[0] = { ...sim.slots[0] };
    expect(sim.ownedSlots[0]).toBe(sim.slots[0]);
    sim.slots.push({ ...sim.slots[0], index: sim.slots.length });
    expect(owned()).toEqual([0, sim.slots.length - 1]);
    sim.slots.length = 0;
    expect(owned()).toEqual([]);
  });
});

describe('buildStall', () => {
  it.each<[string, (sim: Sim) => void, number, string, string]>([
    ['a lot that does not exist', () => {}, 40, 'xoi', 'Ô không tồn tại'],
    ['a closed street', (sim) => sim.questsDone.clear(), 0, 'xoi', 'Phố chưa mở — xong màn vé số trước'],
    ['a lot with a stall', (sim) => openStall(sim, 0, 'xoi', 3), 0, 'caphe', 'Ô này đã có quầy'],
    [
      'the lot a takeover is handing over',
      (sim) => (sim.takeover.offer = { slot: 0, handover: 4 } as unknown as Sim['takeover']['offer']),
      0,
      'xoi',
      'Căn này đang chờ bàn giao sang nhượng',
    ],
    ['an unknown kind', () => {}, 0, 'pizza', 'Loại quầy lạ'],
    ['a kind built out of order', () => {}, 0, 'caphe', 'Mở Gánh xôi sáng trước'],
    ['a stall still below tier 3', (sim) => openStall(sim, 1, 'xoi', 2), 0, 'caphe', 'Nâng Xôi lên Mặt bằng trước'],
    [
      'another lot under setup',
      (sim) => {
        openStall(sim, 1, 'xoi', 3);
        sim.slots[1].setup = { phase: 'build', t: 0, truck: null, porters: [], cover: 1, cx: 0, cy: 0, up: { to: 4 } };
      },
      0,
      'nuocmia',
      'Đang thi công Xôi · còn 18 giây',
    ],
    ['too little cash for ten opening portions', (sim) => (sim.coins = 259), 0, 'xoi', 'Cần 260k (gồm ít nhất 10 phần nguyên liệu khai trương)'],
  ])('refuses %s', (_name, prepare, index, stallId, refusal) => {
    const sim = tradeWorld();
    prepare(sim);
    const before = sim.slots.map((s) => s.stallId);
    expect(sim.buildStall(index, stallId)).toBe(refusal);
    expect(sim.slots.map((s) => s.stallId)).toEqual(before);
    expect(sim.ledger).toEqual([]);
  });

  it('locks every kind while a stall is below tier 3, even a kind already built', () => {
    const sim = tradeWorld();
    openStall(sim, 0, 'xoi', 2);
    expect(sim.buildLock('xoi')).toBe('Nâng Xôi lên Mặt bằng trước');
    expect(sim.buildOptions(1).every((o) => o.locked && o.lock === 'Nâng Xôi lên Mặt bằng trước')).toBe(true);
  });

  it('takes the lot with its bill and opening stock, and moves no money yet', () => {
    const sim = tradeWorld(260);
    expect(sim.buildStall(0, 'xoi')).toBeNull();
    const slot = sim.slots[0];
    expect(slot).toMatchObject({ stallId: 'xoi', tier: 1, stock: 0, tablesOut: 0, paused: false });
    expect(slot.setup).toMatchObject({
      phase: 'delivering',
      cover: 1,
      bill: { price: 170, back: 0, text: 'Thuê chỗ + mở Gánh xôi sáng', stockQty: 60, stockCost: 540 },
    });
    expect(sim.coins).toBe(260);
    expect(sim.ledger).toEqual([]);
    expect(sim.count('stall/built/xoi')).toBe(1);
    expect(sim.slotTimers.get(0)).toBe(1.5);
    expect(sim.slots.filter((s) => !s.stallId).length).toBeGreaterThanOrEqual(2);
  });

  it('builds at the price a deal agreed', () => {
    const sim = tradeWorld();
    expect(sim.buildStall(1, 'xoi', 400.4)).toBeNull();
    expect(sim.slots[1].setup?.bill?.price).toBe(400);
  });

  it('offers the menu kinds in order with their prices and locks', () => {
    const sim = tradeWorld(200);
    const [first, second] = sim.buildOptions(0);
    expect(first).toMatchObject({ price: 170, locked: false, lock: null, affordable: true });
    expect(first.def.id).toBe('xoi');
    expect(second.def.id).toBe('nuocmia');
    expect(second).toMatchObject({ price: 190, locked: true, lock: 'Mở Gánh xôi sáng trước', affordable: false });
  });
});

describe('upgradeStall', () => {
  it.each<[string, (sim: Sim) => void, string]>([
    ['a free lot', () => {}, 'Ô chưa có quầy'],
    ['the top tier', (sim) => openStall(sim, 0, 'xoi', 4), 'Đã lên nấc cao nhất'],
    ['too little cash with the trade-in', (sim) => ((sim.coins = 100), openStall(sim, 0, 'xoi', 1)), 'Cần 174k'],
  ])('refuses %s', (_name, prepare, refusal) => {
    const sim = tradeWorld();
    prepare(sim);
    expect(sim.upgradeStall(0)).toBe(refusal);
    expect(sim.slots[0].setup ?? null).toBeNull();
  });

  it('orders the next tier with the trade-in of the old gear on the bill', () => {
    const sim = tradeWorld(174);
    openStall(sim, 0, 'xoi', 1);
    expect(sim.upgradeStall(0)).toBeNull();
    expect(sim.slots[0].setup).toMatchObject({
      phase: 'delivering',
      up: { to: 2 },
      bill: { price: 192, back: 18, text: 'Nâng cấp Xôi: Dù + bàn ghế', old: 'Xe đẩy vỉa hè' },
    });
    expect(sim.slots[0].tier).toBe(1);
    expect(sim.coins).toBe(174);
  });
});

describe('trade-ins', () => {
  it.each<[string, number, { cost: number; dep: number } | null, number]>([
    ['a new cart', 1, null, 18],
    ['a new umbrella stand', 2, null, 67],
    ['gear half written off', 2, { cost: 500, dep: 250 }, 34],
    ['gear written off below 30%', 2, { cost: 500, dep: 450 }, 20],
    ['the top tier', 4, null, 0],
  ])('%s is worth its share of the old price', (_name, tier, asset, value) => {
    const sim = tradeWorld();
    openStall(sim, 0, 'xoi', tier);
    if (asset) sim.books.assets['stall.0'] = asset;
    expect(sim.stallTradeIn(sim.slots[0])).toBe(value);
  });
});

describe('setup timing', () => {
  const setupAt = (sim: Sim, phase: string, t: number, up?: number, age?: number) => {
    openStall(sim, 0, 'xoi', up ? up - 1 : 1);
    sim.slots[0].setup = {
      phase, t, truck: null, porters: [], cover: 1, cx: 0, cy: 0,
      ...(up ? { up: { to: up } } : {}), ...(age === undefined ? {} : { age }),
      bill: { price: 100, back: 0, text: 'x' },
    };
    return sim.slots[0];
  };

  it.each<[string, string, number, number | undefined, number | undefined, number, number]>([
    ['a new build on its way', 'delivering', 0, undefined, undefined, 21, 75],
    ['a new build under its cover', 'covered', 1, undefined, undefined, 9, 75],
    ['a new build that has aged', 'covered', 1, undefined, 15, 6, 75],
    ['an upgrade to an umbrella tier', 'delivering', 0, 2, undefined, 35, 120],
    ['an upgrade into a shop, building', 'build', 0, 3, undefined, 18, 150],
    ['a phase outside the list', 'gone', 0, undefined, undefined, 21, 75],
  ])('%s: seconds left and time limit', (_name, phase, t, up, age, left, limit) => {
    const sim = tradeWorld();
    const slot = setupAt(sim, phase, t, up, age);
    expect([sim.setupLeft(slot), sim.setupLimit(slot)]).toEqual([left, limit]);
  });

  it.each<[string, string, number, boolean, number | undefined, string]>([
    ['waits for the owner in the hand-over', 'covered', 0, false, 5, 'Chờ chủ nhận bàn giao'],
    ['sets the chairs in its last second', 'chairs', 10, true, 5, 'Đang kê bàn ghế · sắp xong'],
    ['counts down a building site', 'build', 0, true, undefined, 'Thi công · 18 giây'],
    ['counts down a delivery', 'delivering', 0, true, undefined, 'Bàn giao · 21 giây'],
  ])('labels a setup that %s', (_name, phase, t, paid, age, label) => {
    const sim = tradeWorld();
    const slot = setupAt(sim, phase, t, phase === 'build' ? 3 : undefined, age);
    if (paid && slot.setup?.bill) slot.setup.bill.paid = true;
    expect(sim.setupLabel(slot)).toBe(label);
  });
});

describe('tables and extras', () => {
  it('refuses a third extra table and books each bought one as a tool expense', () => {
    const sim = tradeWorld(500);
    openStall(sim, 0, 'xoi', 1);
    expect([sim.buyTable(0), sim.buyTable(0), sim.buyTable(0)]).toEqual([null, null, 'Hết chỗ kê thêm']);
    expect(sim.coins).toBe(320);
    expect(sim.tableCount(sim.slots[0])).toBe(3);
    expect(booked(last(sim))).toEqual({
      kind: 'chi',
      key: 'stall.0',
      text: 'Mua thêm bộ bàn ghế cho Xôi (công cụ, tính thẳng chi phí)',
      amount: 90,
      dr: '6422',
      cr: '111',
      doc: 'PC0002',
    });
  });

  it.each<[string, (sim: Sim) => string | null, number, string | null, string | null]>([
    ['a sign board', (sim) => sim.buyStandee(0), 80, 'Mua bảng hiệu đứng cho Xôi (công cụ, tính thẳng chi phí)', 'Đã có bảng hiệu'],
    ['a light box', (sim) => sim.buyLightbox(0), 150, 'Mua biển hộp đèn cho Xôi (công cụ, tính thẳng chi phí)', 'Đã có biển hộp đèn'],
  ])('buys %s once', (_name, buy, price, text, again) => {
    const sim = tradeWorld(price);
    openStall(sim, 0, 'xoi', 1);
    expect(buy(sim)).toBeNull();
    expect(sim.coins).toBe(0);
    expect(last(sim)).toMatchObject({ text, amount: price, dr: '6422', cr: '111' });
    expect(buy(sim)).toBe(again);
  });

  it.each<[string, (sim: Sim) => string | null]>([
    ['without a stall', (sim) => sim.buyTable(1)],
    ['without the cash', (sim) => ((sim.coins = 79), sim.buyStandee(0))],
  ])('refuses a purchase %s', (name, buy) => {
    const sim = tradeWorld();
    openStall(sim, 0, 'xoi', 1);
    expect(buy(sim)).toBe(name === 'without a stall' ? 'Chưa có quầy' : 'Cần 80k');
    expect(sim.ledger).toEqual([]);
  });

  it.each<[string, (sim: Sim) => void, number]>([
    ['an umbrella stand with an extra table', (sim) => (sim.slots[0].extraTables = 1), 3],
    ['a lot whose tables a raid seized', (sim) => (sim.slots[0].seizedUntil = 3), 0],
    ['a lot with its gear packed', (sim) => (sim.slots[0].packed = true), 0],
    ['a lot whose seizure ended', (sim) => ((sim.slots[0].seizedUntil = 1), (sim.day = 1)), 2],
  ])('counts the tables of %s', (_name, prepare, count) => {
    const sim = tradeWorld();
    openStall(sim, 0, 'xoi', 2);
    prepare(sim);
    expect(sim.tableCount(sim.slots[0])).toBe(count);
  });

  it('places the tables by the layout and tells which one a diner holds', () => {
    const sim = tradeWorld();
    openStall(sim, 0, 'xoi', 2);
    sim.slots[0].tablesOut = 2;
    const diner = sim.newPerson('stall', null, { shirt: 0, pants: 0, head: 'cap', accent: 0, top: 'tee' }, 0, 0, 1);
    Object.assign(diner, { state: 'dining', slotIndex: 0, stopX: 1 });
    sim.people.push(diner);
    const cx = sim.counterX(sim.slots[0]);
    expect(sim.tableSpots(sim.slots[0])).toEqual([
      { slot: 0, k: 0, x: cx - 160, y: 1358, seatedId: null },
      { slot: 0, k: 1, x: cx + 120, y: 1358, seatedId: diner.id },
    ]);
    expect(sim.tableAt(sim.slots[0], 9)).toEqual({ x: cx + 230, y: 1428 });
  });
});

describe('bins and litter', () => {
  it('places a bin by the stand and one in every block near the view, once', () => {
    const sim = tradeWorld();
    sim.ensureBins();
    sim.ensureBins();
    expect(sim.bins.map((b) => [b.home, b.y])).toEqual([
      [975, 1624],
      [1406, 1624],
    ]);
    expect(sim.bins.every((b) => b.fill >= 0.15 && b.fill < 0.55)).toBe(true);
  });

  it('drops litter near the point until 31 pieces lie', () => {
    const sim = tradeWorld();
    for (let i = 0; i < 40; i++) sim.dropLitter(500, 1300);
    expect(sim.litter).toHaveLength(31);
    for (const l of sim.litter) {
      expect(Math.abs(l.x - 500)).toBeLessThanOrEqual(20);
      expect(l.y).toBeGreaterThanOrEqual(1310);
      expect(l.y).toBeLessThan(1330);
      expect([0, 1, 2]).toContain(l.kind);
    }
  });
});
