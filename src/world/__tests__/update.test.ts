import { describe, expect, it, vi } from 'vitest';
import type { Person, Sim, Vehicle } from '../index';
import { recordEvents } from '../business/staff/__tests__/staffFixture';
import { newWorld, plainLook, putPerson, setHour, STEP, stepFor, worldAt } from './worldFixture';

/** Who came onto the street while the world was stepped for the seconds, each as it was in its first step; and whether the vehicles moved. */
function watchStreet(sim: Sim, seconds: number): { came: Person[]; vehiclesMoved: boolean } {
  const known = new Set(sim.people.map((p) => p.id));
  const came: Person[] = [];
  const at = new Map<number, number>();
  let vehiclesMoved = false;
  for (let i = 0; i < Math.round(seconds / STEP); i++) {
    sim.update(STEP);
    for (const p of sim.people) {
      if (known.has(p.id)) continue;
      known.add(p.id);
      came.push({ ...p });
    }
    for (const v of sim.vehicles) {
      if (at.has(v.id) && at.get(v.id) !== v.x) vehiclesMoved = true;
      at.set(v.id, v.x);
    }
  }
  return { came, vehiclesMoved };
}

describe('the demo world', () => {
  it('keeps its clock still and sends no customers or rats, while the street fills and moves', () => {
    const sim = newWorld(undefined, { viewLeft: 400, viewRight: 1480 });
    sim.demo = true;
    sim.slots[0].stallId = 'xoi';
    sim.slots[0].stock = 20;
    const { came, vehiclesMoved } = watchStreet(sim, 120);
    expect(sim.clock).toBe(0);
    const some = (seen: (p: Person) => boolean) => came.some(seen);
    expect({
      passers: some((p) => p.kind === 'passer' && !p.vendor),
      vendors: some((p) => p.vendor !== null),
      cats: some((p) => p.species === 'cat'),
      dogs: some((p) => p.species === 'dog'),
      shoppers: some((p) => p.kind === 'resident' && p.goodsId !== null),
      residents: some((p) => p.kind === 'resident' && p.goodsId === null),
      rats: some((p) => p.species === 'rat'),
      customers: some((p) => p.kind === 'stall'),
    }).toEqual({ passers: true, vendors: true, cats: true, dogs: true, shoppers: true, residents: true, rats: false, customers: false });
    expect(vehiclesMoved).toBe(true);
    expect(sim.hero).toMatchObject({ pose: 'idle', say: 'Vào chơi nào!', sayTimer: 1 });
  });

  it('spaces its passers-by at 0.6 times the interval', () => {
    const sim = newWorld();
    sim.demo = true;
    sim.passerTimer = STEP / 2;
    sim.update(STEP);
    const interval = sim.config.passerEvery * 0.6;
    expect(sim.passerTimer).toBeGreaterThanOrEqual(interval * 0.6);
    expect(sim.passerTimer).toBeLessThan(interval * 1.4);
  });
});

describe('the tutorial', () => {
  it('holds the clock, the trade and the hero while the street still moves and is cleaned up', () => {
    const sim = worldAt(9);
    Object.assign(sim.slots[0], { stallId: 'xoi', stock: 30 });
    sim.intro = { step: 0, t: 0, tu: 0, porters: [], truck: null, again: false };
    // The tutorial's own step (which walks and voices the hero) is the social life's; here it is only told of the time.
    const intro = vi.spyOn(sim, 'updateIntro').mockImplementation(() => {});
    Object.assign(sim.hero, { say: 'Chào!', sayTimer: 2 });
    const walker = putPerson(sim, 'passer', { state: 'walking' });
    const gone = putPerson(sim, 'passer', { state: 'gone' });
    const clock = sim.clock;
    stepFor(sim, 20);
    expect(intro).toHaveBeenCalledWith(STEP);
    // The trade's clocks stand still: no lot and no ticket kind counts toward its next customer.
    expect([sim.clock, sim.slotTimers.size, sim.goodsTimers.get('veso')]).toEqual([clock, 0, 2]);
    expect(sim.hero).toMatchObject({ say: 'Chào!', sayTimer: 2 });
    expect(walker.x).not.toBe(700);
    expect(sim.people).not.toContain(gone);
  });
});

describe('one step', () => {
  it('drops a vehicle that drives off the street, with its rider, in the step it leaves', () => {
    const sim = worldAt(9);
    const rider = sim.spawnPerson('passer', null, plainLook, 'xemay', false, null, 700);
    const bike = sim.vehicleById(rider?.vehicleId ?? null);
    if (!rider || !bike) throw new Error('no passer on a motorbike');
    bike.x = bike.exitX + bike.dir * 2000;
    sim.update(STEP);
    expect(sim.vehicles).not.toContain(bike);
    expect(sim.people).not.toContain(rider);
  });

  it('advances a running cut-scene by the step and finishes it 45 s past its length', () => {
    const sim = worldAt(9);
    sim.cutscene = { t: 0, dur: 5, lines: [] };
    // Finishing a cut-scene is the social life's; here it simply ends it.
    vi.spyOn(sim, 'finishCutscene').mockImplementation(() => {
      sim.cutscene = null;
    });
    sim.update(STEP);
    expect(sim.cutscene?.t).toBeCloseTo(STEP, 12);
    stepFor(sim, 49.9 - STEP);
    expect(sim.cutscene).not.toBeNull();
    stepFor(sim, 0.2);
    expect(sim.cutscene).toBeNull();
  });

  it('pays the supplier debt from the cash every 5 s', () => {
    const sim = worldAt(9);
    sim.coins = 1000;
    sim.supplyDebt = 100;
    sim.supplyPayT = STEP / 2;
    sim.update(STEP);
    expect([sim.supplyDebt, sim.coins, sim.ledger.at(-1)?.key]).toEqual([0, 900, 'supply.bill']);
    sim.supplyDebt = 50;
    stepFor(sim, 4.9);
    expect(sim.supplyDebt).toBe(50);
    stepFor(sim, 0.2);
    expect(sim.supplyDebt).toBe(0);
  });
});

describe('trade', () => {
  it('sends customers to a stocked lot while selling, never to a paused or empty one', () => {
    const sim = worldAt(7);
    Object.assign(sim.slots[0], { stallId: 'xoi', stock: 30 });
    Object.assign(sim.slots[1], { stallId: 'che', stock: 0 });
    // The empty lot must stay without a supply order, whatever the hero earns meanwhile.
    sim.autoSupply = false;
    const customers = (came: Person[]) => came.filter((p) => p.kind === 'stall').map((p) => p.slotIndex);
    const open = customers(watchStreet(sim, 20).came);
    expect(open.length).toBeGreaterThan(0);
    expect(new Set(open)).toEqual(new Set([0]));
    sim.slots[0].paused = true;
    expect(customers(watchStreet(sim, 20).came)).toEqual([]);
  });

  it('sends nobody before the selling hours', () => {
    const sim = worldAt(5.2);
    Object.assign(sim.slots[0], { stallId: 'xoi', stock: 30 });
    const { came } = watchStreet(sim, 15);
    // A neighbour shopkeeper may come over once the day has begun; the trade itself sends nobody yet.
    const buyers = came.filter((p) => (p.kind === 'stall' || p.kind === 'goods') && p.neighborKey === undefined);
    expect(buyers).toEqual([]);
  });

  it('sends ticket buyers while there is stock', () => {
    const sim = worldAt(9);
    const { came } = watchStreet(sim, 10);
    expect(came.filter((p) => p.kind === 'goods').map((p) => p.goodsId)).toContain('veso');
  });

  it('sends the waving ticket buyers away with the sold-out drama in the step the stock runs out', () => {
    const sim = worldAt(9);
    sim.stock.set('veso', 0);
    vi.spyOn(sim, 'needsReorder').mockReturnValue(false);
    const waving = putPerson(sim, 'goods', { goodsId: 'veso', state: 'waving', seated: true, x: 640, y: 1320 });
    // How likely the line is and how much the wait weighs are the step's to say.
    const talk = vi.spyOn(sim, 'talk');
    const upset = vi.spyOn(sim, 'acqUpset');
    const seen = recordEvents(sim);
    sim.update(STEP);
    expect(talk).toHaveBeenCalledWith(waving, 'buyer.soldout', 0.7);
    expect(upset).toHaveBeenCalledWith(waving, 0.5);
    const drama = { text: 'HẾT VÉ!', x: 640, y: 1040, color: 0xd9822b, shake: 0.15, size: 46 };
    expect(seen.filter((e) => e.verb === 'drama').map((e) => e.data)).toEqual([drama]);
    expect(waving).toMatchObject({ seated: false, angry: false });
    expect(waving.state).not.toBe('waving');
    // The drama waits 60 s before it shows again.
    const next = putPerson(sim, 'goods', { goodsId: 'veso', state: 'waving', x: 640, y: 1320 });
    stepFor(sim, 59);
    expect(next.state).not.toBe('waving');
    expect(seen.filter((e) => e.verb === 'drama')).toHaveLength(1);
  });

  it('keeps the buyers while tickets are on order', () => {
    const sim = worldAt(9);
    sim.stock.set('veso', 0);
    sim.pending = [{ goodsId: 'veso', qty: 100, eta: 30, dispatched: false, cost: 690 }];
    const waving = putPerson(sim, 'goods', { goodsId: 'veso', state: 'waving', seated: true });
    sim.update(STEP);
    expect(waving).toMatchObject({ state: 'waving', seated: true });
  });

  it('returns a buying ticket buyer nobody serves any more to waving', () => {
    const sim = worldAt(9);
    const p = putPerson(sim, 'goods', { state: 'buying' });
    vi.spyOn(sim, 'claimed').mockReturnValue(false);
    sim.update(STEP);
    expect(p.state).toBe('waving');
  });
});

describe('orders and debts', () => {
  it('sends an order back to wait a second when its supplier has vanished', () => {
    const sim = worldAt(9);
    sim.pending = [{ goodsId: 'veso', qty: 100, eta: 3, dispatched: true, cost: 690 }];
    sim.update(STEP);
    expect(sim.pending[0]).toMatchObject({ dispatched: false, eta: 1 });
    sim.update(STEP);
    expect(sim.pending[0].dispatched).toBe(true);
    expect(sim.people.filter((p) => p.kind === 'supplier').map((p) => p.goodsId)).toEqual(['veso']);
  });

  it('keeps a dispatched order while its supplier is on the street', () => {
    const sim = worldAt(9);
    sim.pending = [{ goodsId: '', slot: 1, qty: 10, eta: 3, dispatched: true, cost: 40 }];
    sim.slots[1].stallId = 'che';
    putPerson(sim, 'supplier', { slotIndex: 1 });
    sim.update(STEP);
    expect(sim.pending[0].dispatched).toBe(true);
  });

  it('clears agent dust, and starts and stops the debt countdown at 2000', () => {
    const sim = worldAt(9);
    sim.agentDebt = 0.4;
    sim.update(STEP);
    expect([sim.agentDebt, sim.debtDay]).toEqual([0, null]);
    sim.day = 4;
    sim.agentDebt = 2000;
    sim.update(STEP);
    sim.day = 6;
    sim.update(STEP);
    expect(sim.debtDay).toBe(4);
    sim.agentDebt = 1999;
    sim.update(STEP);
    expect(sim.debtDay).toBeNull();
  });

  it('orders supplies for lots that need them and has the hero phone for a lot without staff', () => {
    const sim = worldAt(9);
    Object.assign(sim.slots[0], { stallId: 'xoi', stock: 0 });
    sim.coins = 5000;
    // Tickets enough that the hero has no call of his own to make for them.
    sim.stock.set('veso', 400);
    sim.update(STEP);
    expect(sim.pending.filter((o) => o.slot === 0)).toHaveLength(1);
    // The call is one of the supply line's texts, whichever the draw picks.
    expect(sim.hero.sayKey).toBe('supply.call');
  });
});

describe('street timing', () => {
  it('sends one traffic officer per shift and day, never in a shift’s last 0.4 hour', () => {
    const sim = worldAt(7);
    const police = vi.spyOn(sim, 'spawnPolice').mockReturnValue(true);
    stepFor(sim, 30);
    expect(police).toHaveBeenCalledTimes(1);
    expect(sim.csgtShift).toBe('1:0');
    const late = worldAt(8.65);
    const none = vi.spyOn(late, 'spawnPolice').mockReturnValue(true);
    stepFor(late, 6);
    expect(none).not.toHaveBeenCalled();
  });

  it('tries again every 5 s while no officer could be sent', () => {
    const sim = worldAt(11.2);
    const police = vi.spyOn(sim, 'spawnPolice').mockReturnValue(false);
    stepFor(sim, 15.1);
    expect(police).toHaveBeenCalledTimes(3);
    expect(sim.csgtShift).toBe('');
  });

  it('follows the officer directing traffic', () => {
    const sim = worldAt(9);
    putPerson(sim, 'police', { state: 'directing', x: 560, fade: 1 });
    sim.update(STEP);
    expect(sim.orderX).toBe(560);
  });

  it('warns of a raid an hour ahead, letting neighbours pack, then starts it', () => {
    const sim = worldAt(8.9);
    sim.viewRight = 6000;
    sim.raidPlan = { day: 1, at: 10, warned: false };
    const start = vi.spyOn(sim, 'startRaid');
    sim.update(STEP);
    expect(sim.raidWarn).toBe(false);
    setHour(sim, 9.05);
    sim.update(STEP);
    expect(sim.raidWarn).toBe(true);
    expect(sim.raidPlan?.warned).toBe(true);
    const packed = [...sim.neighborGear.values()].filter((g) => g.packed).length;
    expect(packed).toBeGreaterThan(0);
    vi.spyOn(sim, 'angelLive').mockReturnValue(true);
    setHour(sim, 10);
    sim.update(STEP);
    expect(start).not.toHaveBeenCalled();
    vi.mocked(sim.angelLive).mockReturnValue(false);
    sim.update(STEP);
    expect(start).toHaveBeenCalledTimes(1);
    expect(sim.raidPlan).toBeNull();
  });

  it('packs the stalls when the player answers the warning', () => {
    const sim = worldAt(9);
    Object.assign(sim.slots[0], { stallId: 'xoi' });
    Object.assign(sim.slots[1], { stallId: 'che', tier: 4 });
    const diner = putPerson(sim, 'stall', { state: 'dining', seated: true });
    const talk = vi.spyOn(sim, 'talk');
    sim.raidWarn = true;
    sim.packUp(true);
    expect([sim.raidWarn, sim.slots[0].packed, sim.slots[1].packed]).toEqual([false, true, undefined]);
    expect(talk).toHaveBeenCalledWith(sim.hero, 'raid.packUp', 1, 2.6);
    expect(talk).toHaveBeenCalledWith(diner, 'raid.guestUp', 0.7, 2.2);
    sim.raidWarn = true;
    talk.mockClear();
    sim.packUp(false);
    expect(sim.raidWarn).toBe(false);
    expect(talk).not.toHaveBeenCalled();
  });

  it('brings the gang at its hour, the sweeper at his, and unpacks after a raid', () => {
    const sim = worldAt(9.1);
    sim.gang.todayAt = 9;
    sim.sweepAt = 9.05;
    sim.unpackLater = 9;
    sim.slots[0].packed = true;
    const gang = vi.spyOn(sim, 'spawnGang');
    const sweeper = vi.spyOn(sim, 'spawnSweeper');
    stepFor(sim, 1);
    expect(gang).toHaveBeenCalledTimes(1);
    expect(sweeper).toHaveBeenCalledTimes(1);
    expect([sim.gang.todayAt, sim.sweepAt, sim.unpackLater, sim.slots[0].packed]).toEqual([-1, -1, -1, false]);
  });

  it('holds the gang back in a flood', () => {
    const sim = worldAt(9.1);
    sim.gang.todayAt = 9;
    Object.defineProperty(sim, 'tideLv', { get: () => 0.3 });
    const gang = vi.spyOn(sim, 'spawnGang');
    stepFor(sim, 1);
    expect(gang).not.toHaveBeenCalled();
  });

  it('draws the lottery at 16:15 and lets one winner at a time come to cash in', () => {
    const sim = worldAt(16.2);
    // The draw's own outcome is the lottery's; here it only marks the day drawn.
    const draw = vi.spyOn(sim, 'drawLottery').mockImplementation(() => {
      sim.lottery.drawn = true;
    });
    const first = { reward: 20, prize: 'giải tám', at: 1.1625 };
    const second = { reward: 40, prize: 'giải bảy', at: 1.163 };
    sim.lottery.winners = [first, second];
    stepFor(sim, 0.5);
    expect(draw).not.toHaveBeenCalled();
    setHour(sim, 16.3);
    putPerson(sim, 'visitor', { reward: 10 });
    stepFor(sim, 0.5);
    expect(draw).toHaveBeenCalledTimes(1);
    expect(sim.lottery.winners).toEqual([first, second]);
    sim.people = [];
    sim.update(STEP);
    expect(sim.people.filter((p) => (p.reward ?? 0) > 0).map((p) => p.reward)).toEqual([20]);
    expect(sim.lottery.winners).toEqual([second]);
    stepFor(sim, 1);
    expect(sim.lottery.winners).toEqual([second]);
  });
});

describe('lots between customers', () => {
  it('counts the wait for tables and stows extra tables after 25 s without staff', () => {
    const sim = worldAt(9);
    Object.assign(sim.slots[0], { stallId: 'xoi', tablesOut: 0 });
    Object.assign(sim.slots[1], { stallId: 'che', tablesOut: 3 });
    // The step's own clocks are watched here, not the hero carrying the tables.
    vi.spyOn(sim, 'updateHero').mockImplementation(() => {});
    stepFor(sim, 25.5);
    expect(sim.slots[0].tableWait).toBeCloseTo(25.5, 6);
    expect(sim.slots[1].tablesOut).toBe(2);
    sim.hero.task = { kind: 'table', slot: 1 };
    stepFor(sim, 30);
    expect(sim.slots[1].tablesOut).toBe(2);
  });

  it('closes the doors whose time has run out', () => {
    const sim = worldAt(9);
    sim.doors.set(2286, 0.5);
    sim.doors.set(2798, 2);
    stepFor(sim, 1);
    // Only these two doors count: a neighbour coming out meanwhile opens one of its own.
    expect([sim.doors.has(2286), sim.doors.get(2798)]).toEqual([false, expect.closeTo(1, 6)]);
  });
});

describe('clean-up', () => {
  it('puts helmets on riders of bikes and cargo tricycles, and drops what is gone', () => {
    const sim = newWorld();
    const bike = { id: sim.nextId++, defId: 'xemay', state: 'moving' } as Vehicle;
    const bicycle = { id: sim.nextId++, defId: 'xedap', state: 'moving' } as Vehicle;
    const wreck = { id: sim.nextId++, defId: 'oto', state: 'gone' } as Vehicle;
    sim.vehicles = [bike, bicycle, wreck];
    const rider = putPerson(sim, 'passer', { vehicleId: bike.id });
    const cyclist = putPerson(sim, 'passer', { vehicleId: bicycle.id });
    const gone = putPerson(sim, 'passer', { state: 'gone' });
    const before = rider.look;
    const cyclistHead = cyclist.look.head;
    sim.cleanup();
    expect(rider.look).toEqual({ ...before, head: 'helmet' });
    expect(before.head).not.toBe('helmet');
    expect(cyclist.look.head).toBe(cyclistHead);
    expect(sim.people).not.toContain(gone);
    expect(sim.vehicles).toEqual([bike, bicycle]);
  });
});
