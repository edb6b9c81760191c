import { describe, expect, it } from 'vitest';
import { goodsCatalog } from '../../../../content';
import type { Sim, Vehicle } from '../../../index';
import { putVehicle } from '../../../streetLife/__tests__/streetFixture';
import { balance, gearOnBooks, obligationWorld, openStall, rows, stepUntil } from '../../leases/__tests__';
import type { LiquidationMode } from '../liquidation';

/** Lot 0: an umbrella stall of cà phê with two tables out, a sign, a light box and `stock` portions. */
function stallWorld(stock = 120): Sim {
  const sim = obligationWorld(1000);
  openStall(sim, 0, 'caphe', 2, stock);
  const slot = sim.slots[0];
  slot.tablesOut = 2;
  slot.standee = true;
  slot.lightbox = true;
  gearOnBooks(sim, 800, 200);
  return sim;
}

/** Two motorbikes parked this far either side of the counter leave the buyer's truck no kerb place within its reach. */
const BLOCKING_BIKE_DX = 320;
const TRUCK_KIND = 'xetai';

/** The street's vehicles leave; with `blocked`, two motorbikes stay parked either side of the counter, filling the kerb. */
function kerbFor(sim: Sim, cx: number, blocked: boolean): Vehicle[] {
  for (const v of sim.vehicles) {
    v.state = 'gone';
    const rider = sim.personById(v.riderId);
    if (rider?.mounted) rider.state = 'gone';
  }
  if (!blocked) return [];
  const bikes = [-1, 1].map((side) => {
    const x = cx + side * BLOCKING_BIKE_DX;
    return putVehicle(sim, 'xemay', { x, targetX: x, y: sim.config.parkY, state: 'parked', speed: 0 });
  });
  expect(sim.parkSpot(cx + 40, sim.vehicleLength(TRUCK_KIND), Infinity, true)).toBeNull();
  return bikes;
}

/** The world's clock, the scene and the street it needs, without the traffic and the rest of the world's step. */
function sceneStep(sim: Sim, dt: number): void {
  sim.elapsed += dt;
  sim.guardLiquidation();
  sim.updateLiquidation(dt);
  sim.updateVehicles(dt);
  sim.updatePeople(dt);
}

interface SellOffRun {
  step?: (dt: number) => void;
  /** Seconds the bikes hold the kerb once the buyer is called; 0 for a free kerb. */
  blockedFor?: number;
}

/**
 * Plays a sell-off to its end. Once the hero calls the buyer the kerb is set as
 * the case asks, so whether the truck finds a place never rests on the traffic.
 */
function sellOff(sim: Sim, mode: LiquidationMode, { step = (dt) => sceneStep(sim, dt), blockedFor = 0 }: SellOffRun = {}): boolean {
  expect(sim.liquidate(0, mode)).toBeNull();
  let bikes: Vehicle[] | null = null;
  let waited = 0;
  return stepUntil(
    sim,
    (dt) => {
      const liq = sim.liquidation;
      if (liq?.phase === 'truck' && bikes === null) bikes = kerbFor(sim, liq.cx, blockedFor > 0);
      if (bikes) waited += dt;
      if (bikes && waited > blockedFor) for (const bike of bikes) bike.state = 'gone';
      step(dt);
    },
    () => sim.liquidation === null,
    400,
  );
}

describe('valuation', () => {
  it('prices the pieces a neighbour buys', () => {
    const sim = stallWorld(10);
    const slot = sim.slots[0];
    const unit = sim.avgCost(slot);
    expect(['table', 'sign', 'lightbox', 'crate'].map((item) => sim.retailPrice(slot, item as 'table'))).toEqual([
      59,
      52,
      98,
      Math.round(10 * unit * 0.9),
    ]);
  });

  it('offers more for a transfer than for a quick sale', () => {
    const sim = stallWorld();
    const slot = sim.slots[0];
    const value = sim.slotValue(0);
    const options = sim.liquidationOptions(0);
    const stockCost = 120 * sim.avgCost(slot);
    expect(options).toEqual({
      quick: value?.offer,
      retail: 2 * 59 + 52 + 98 + Math.round(stockCost * 0.9) + Math.round(0.85 * ((value?.gear ?? 0) + (value?.upgrades ?? 0))),
      transfer: Math.round(1.4 * ((value?.gear ?? 0) + (value?.upgrades ?? 0) + (value?.extras ?? 0)) + stockCost + 0.5 * slot.cost),
      stock: Math.round(0.7 * stockCost),
    });
    expect(options && options.transfer > options.quick).toBe(true);
    expect(sim.liquidationOptions(1)).toBeNull();
  });

  it('counts the stand at half its levels and its tickets at cost in the net worth', () => {
    const sim = obligationWorld(1000);
    sim.goodsLevels.set('veso', 1);
    sim.stock.set('veso', 100);
    sim.hero.carried.set('veso', 0);
    const tickets = Math.round(40 + 100 * sim.vesoCost(goodsCatalog.get('veso')));
    expect(sim.goodsValue('veso')).toBe(tickets);
    sim.agentDebt = 300;
    expect(sim.netWorth()).toBe(1000 - 300 + tickets);
    sim.adjust('811', '3388', 'fine.attp', 'Phạt chưa nộp', 120);
    expect(sim.netWorth()).toBe(1000 - 300 - 120 + tickets);
  });
});

describe('the liquidation menu', () => {
  it('sells the stock back at 70% of its cost', () => {
    const sim = stallWorld(40);
    const value = sim.liquidationOptions(0)?.stock ?? 0;
    expect(sim.sellStock(0)).toBeNull();
    expect(sim.slots[0].stock).toBe(0);
    expect(sim.coins).toBe(1000 + value);
    expect(rows(sim, 'stall.0').at(-1)).toEqual({
      key: 'stall.0',
      text: 'Bán lại 40 phần nguyên liệu tồn',
      amount: value,
      dr: '111',
      cr: '711',
    });
    expect(sim.sellStock(0)).toBe('Kho đã trống');
    expect(sim.sellStock(1)).toBe('Ô chưa có quầy');
  });

  it('pauses a lot, sending its staff home, and opens it again', () => {
    const sim = stallWorld();
    sim.slots[0].staff = 2;
    expect(sim.setPaused(0, true)).toBeNull();
    expect([sim.slots[0].paused, sim.stallOpen(sim.slots[0])]).toEqual([true, false]);
    expect(sim.setPaused(0, false)).toBeNull();
    expect(sim.stallOpen(sim.slots[0])).toBe(true);
    expect(sim.setPaused(3, true)).toBe('Ô chưa có quầy');
  });

  it.each<[string, (sim: Sim) => void, number, string]>([
    ['a free lot', () => {}, 1, 'Ô chưa có quầy'],
    ['a lot being set up', (sim) => (sim.slots[0].setup = { phase: 'build', t: 0, truck: null, porters: [], cover: 1, cx: 0, cy: 0 }), 0, 'Quầy đang lắp đặt'],
    ['a second sell-off', (sim) => sim.liquidate(0), 0, 'Đang thanh lý một quầy khác'],
    ['a lot queued for the tow', (sim) => sim.leases.tows.push('slot.0'), 0, 'Chủ nhà đang thu hồi mặt bằng này'],
    [
      'a lot owing rent',
      (sim) => sim.leases.debts.push({ place: 'slot.0', month: 1, amount: 5, since: 1, ext: 0, asks: 0, seen: 0 }),
      0,
      'Còn nợ tiền thuê chỗ này — trả xong mới thanh lý',
    ],
    ['the evening', (sim) => (sim.phase = 'closing'), 0, 'Chỉ thanh lý được trong giờ mở cửa'],
  ])('refuses %s', (_name, prepare, lot, message) => {
    const sim = stallWorld();
    prepare(sim);
    expect(sim.liquidate(lot)).toBe(message);
  });

  it('starts with every piece to move: 120 portions fill four boxes, not five', () => {
    const sim = stallWorld();
    sim.liquidate(0, 'retail');
    expect(sim.liquidation).toMatchObject({
      phase: 'inventory',
      mode: 'retail',
      items: ['table', 'table', 'crate', 'crate', 'crate', 'crate', 'sign', 'lightbox'],
      offer: Math.round(0.85 * ((sim.slotValue(0)?.gear ?? 0) + (sim.slotValue(0)?.upgrades ?? 0))),
    });
    expect(sim.liqSettle).toBe(true);
  });
});

describe('the sell-off scenes', () => {
  function writeOffs(sim: Sim) {
    return rows(sim, 'stall.0').filter((r) => r.text.startsWith('Thanh lý quầy ô'));
  }

  it('a quick sale: the buyer pays his offer and the lot is cleared with a closure paper', () => {
    const sim = stallWorld();
    const offer = sim.liquidationOptions(0)?.quick ?? 0;
    expect(sellOff(sim, 'quick')).toBe(true);
    expect(sim.slots[0].stallId).toBeNull();
    expect(rows(sim, 'liq')).toEqual([
      { key: 'liq', text: 'Thanh lý quầy Cà phê (bên thu mua trả)', amount: offer, dr: '111', cr: '711' },
    ]);
    expect(writeOffs(sim).map((r) => [r.amount, r.dr, r.cr])).toEqual([
      [200, '214', '211'],
      [600, '811', '211'],
    ]);
    expect(balance(sim, '211')).toBe(0);
    expect(sim.papers.at(-1)).toMatchObject({
      id: 'close.liq.0.1',
      kind: 'close',
      note: 'Cà phê · lý do: chủ quầy thanh lý / sang nhượng',
    });
  });

  it.each<LiquidationMode>(['quick', 'retail'])('a %s sale of a fully fitted stall plays out through the world step alone, longer than three game hours', (mode) => {
    const sim = stallWorld();
    const start = sim.elapsed;
    const blockedFor = 3.5 * sim.secondsPerHour;
    expect(sellOff(sim, mode, { step: (dt) => sim.update(dt), blockedFor })).toBe(true);
    expect(sim.slots[0].stallId).toBeNull();
    expect(rows(sim, 'liq').at(-1)?.text).toBe('Thanh lý quầy Cà phê (bên thu mua trả)');
    expect(sim.elapsed - start).toBeGreaterThan(3 * sim.secondsPerHour);
  });

  it.each<[string, number]>([
    ['a free kerb', 0],
    ['a kerb held by parked bikes for longer than three game hours, under the call’s limit', 80],
  ])('the buyer’s truck waits for a kerb place: %s, and the sale completes', (_name, blockedFor) => {
    const sim = stallWorld();
    const offer = sim.liquidationOptions(0)?.quick ?? 0;
    const aborts: unknown[] = [];
    sim.bus.on({ subject: 'game', verb: 'liqAbort' }, (e) => aborts.push(e.data.why));
    expect(blockedFor).toBeLessThan(90);
    expect(sellOff(sim, 'quick', { blockedFor })).toBe(true);
    expect(aborts).toEqual([]);
    expect(sim.slots[0].stallId).toBeNull();
    expect(rows(sim, 'liq').map((r) => r.amount)).toEqual([offer]);
  });

  it('gives up the call, telling the player and keeping the stall, when no kerb place frees up in 90 s', () => {
    const sim = stallWorld();
    sim.wageOwed = 50;
    sim.adjust('6421', '334', 'wage.owed', 'Lương nợ', 50);
    const aborts: unknown[] = [];
    sim.bus.on({ subject: 'game', verb: 'liqAbort' }, (e) => aborts.push(e.data.why));
    let calledAt = -1;
    expect(
      sellOff(sim, 'quick', {
        blockedFor: Infinity,
        step: (dt) => {
          if (calledAt < 0 && sim.liquidation?.phase === 'truck') calledAt = sim.elapsed;
          sceneStep(sim, dt);
        },
      }),
    ).toBe(true);
    expect(sim.elapsed - calledAt).toBeGreaterThan(90);
    expect([sim.hero.say, aborts]).toEqual(['Thôi, chờ hoài không thấy xe, để bữa khác…', []]);
    expect(sim.slots[0]).toMatchObject({ stallId: 'caphe', tablesOut: 2, standee: true, lightbox: true, stock: 120 });
    expect([sim.coins, rows(sim, 'liq')]).toEqual([1000, []]);
    // No sale happened, so no wages are paid from one.
    sim.settleLiqWages();
    expect([sim.liqSettle, sim.wageOwed]).toEqual([false, 50]);
    expect(sim.hero.say).toBe('Thôi, chờ hoài không thấy xe, để bữa khác…');
  });

  it('a retail sale: each piece goes to a neighbour at its price, the buyer takes nothing left', () => {
    const sim = stallWorld(30);
    const slot = sim.slots[0];
    const crates = [sim.retailPrice(slot, 'crate'), sim.retailPrice({ ...slot, stock: 5 }, 'crate')];
    const offer = Math.round(0.85 * ((sim.slotValue(0)?.gear ?? 0) + (sim.slotValue(0)?.upgrades ?? 0)));
    expect(sellOff(sim, 'retail')).toBe(true);
    expect(rows(sim, 'liq').map((r) => r.amount)).toEqual([59, 59, ...crates, 52, 98, offer]);
    expect(rows(sim, 'liq')[0].text).toBe('Bán lẻ đồ quầy Cà phê cho hàng xóm');
    expect(sim.slots[0].stallId).toBeNull();
  });

  it('a transfer: the newcomer pays the transfer price and takes the whole stall', () => {
    const sim = stallWorld();
    const offer = sim.liquidationOptions(0)?.transfer ?? 0;
    expect(sellOff(sim, 'transfer')).toBe(true);
    expect(rows(sim, 'liq')).toEqual([{ key: 'liq', text: 'Sang nhượng quầy Cà phê', amount: offer, dr: '111', cr: '711' }]);
    expect(sim.slots[0].stallId).toBeNull();
  });

  it('gives up after three game hours, and when a build takes the lot', () => {
    const stale = stallWorld();
    stale.liquidate(0);
    const aborts: unknown[] = [];
    stale.bus.on({ subject: 'game', verb: 'liqAbort' }, (e) => aborts.push(e.data.why));
    stale.elapsed += 3 * stale.secondsPerHour + 1; // nothing moved on meanwhile
    stale.guardLiquidation();
    expect([stale.liquidation, stale.liqSettle, stale.hero.say]).toEqual([null, false, 'Thôi, để lo xong việc quầy đã…']);

    const built = stallWorld();
    built.liquidate(0);
    built.bus.on({ subject: 'game', verb: 'liqAbort' }, (e) => aborts.push(e.data.why));
    built.slots[0].setup = { phase: 'build', t: 0, truck: null, porters: [], cover: 1, cx: 0, cy: 0 };
    built.guardLiquidation();
    expect(built.liquidation).toBeNull();
    expect(aborts).toEqual(['stale', 'setup']);
  });

  it('pays the wages owed from what the sale brought once it is over', () => {
    const sim = stallWorld();
    sim.liqSettle = true;
    sim.wageOwed = 50;
    sim.adjust('6421', '334', 'wage.owed', 'Lương nợ', 50);
    sim.settleLiqWages();
    expect([sim.liqSettle, sim.wageOwed, sim.hero.say]).toEqual([false, 0, 'Bán quầy xong, trả đủ 50k lương còn thiếu nha!']);
  });
});

describe('clearSlot', () => {
  it('posts no write-off for gear never booked, and expenses a takeover’s rest up to what 242 holds', () => {
    const sim = obligationWorld();
    openStall(sim, 0, 'comtam', 3);
    sim.adjust('242', '1386', 'takeover.t1-0', 'Cọc', 300);
    sim.takeover.amort['slot.0'] = { left: 6, per: 100 };
    sim.takeover.landlord['slot.0'] = 12;
    sim.staffRids['slot-0-0'] = 44;
    sim.staffRids['slot-1-0'] = 45;
    const cleared: unknown[] = [];
    sim.bus.on({ subject: 'stall', verb: 'cleared' }, (e) => cleared.push(e.data));
    sim.clearSlot(sim.slots[0]);
    expect(rows(sim).slice(1)).toEqual([
      {
        key: 'takeover.slot.0',
        text: 'Phân bổ nốt tiền sang nhượng khi thôi quầy ô 1',
        amount: 300,
        dr: '6422',
        cr: '242',
      },
    ]);
    expect([sim.takeover.amort, sim.takeover.landlord, sim.staffRids]).toEqual([{}, {}, { 'slot-1-0': 45 }]);
    expect(cleared).toEqual([{ x: sim.slots[0].x }]);
  });
});

describe('bankruptChain', () => {
  function loser(gameOver: string): Sim {
    const sim = obligationWorld();
    sim.gameOver = gameOver;
    return sim;
  }

  it('blames the missing course for three food-safety violations with nothing else wrong', () => {
    expect(loser('Vi phạm an toàn thực phẩm 3 lần — bị xử phạt và cưỡng chế').bankruptChain()).toEqual([
      'Chưa học lớp an toàn thực phẩm',
      'Vi phạm vệ sinh lần 3',
    ]);
  });

  it.each([
    ['Nợ tiền thuê chỗ tủ vé số 600k quá hạn — chủ nhà thu hồi mặt bằng', 'Mất chỗ tủ vé số'],
    ['Nợ thuế 770k quá hạn 10 ngày chưa nộp — Chi cục Thuế cưỡng chế', 'Nợ thuế quá hạn'],
    ['Nợ đại lý 2001k quá 10 ngày chưa trả', 'Nợ đại lý quá 10 ngày'],
  ])('ends "%s" with "%s"', (over, last) => {
    expect(loser(over).bankruptChain()).toEqual(['Tiền mặt cạn dần', last]);
  });

  it('lists the losing days, the worst trade, the wages and the rent before the blow, three at most', () => {
    const sim = loser('Nợ đại lý 2001k quá 10 ngày chưa trả');
    const day = (d: number, profit: number) => ({ day: d, revenue: 100, other: 0, cogs: 0, wages: 40, admin: 0, otherExp: 0, tax: 0, profit });
    sim.books.days = [day(1, 10), day(2, -5), day(3, -5)];
    sim.shopDays = [
      { day: 2, v: { veso: { p: -30, c: 40 }, '0:caphe': { p: -80, c: 90 } } },
      { day: 3, v: { '0:caphe': { p: 20, c: 10 } } },
    ];
    sim.leases.good['slot.0'] = { base: 10, strikes: 1, mult: 1.15, last: 1 };
    expect(sim.bankruptChain()).toEqual(['Lỗ 2/3 ngày gần nhất', 'Cà phê lỗ 60k', 'Lương ăn 40% doanh thu', 'Nợ đại lý quá 10 ngày']);
  });
});
