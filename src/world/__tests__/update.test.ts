import { describe, expect, it, vi } from 'vitest';
import type { Vehicle } from '../index';
import { newWorld, putPerson, setHour, STEP, stepFor, worldAt } from './worldFixture';

describe('the demo world', () => {
  it('keeps its clock still and sends no customers, while the street still fills', () => {
    const sim = newWorld();
    sim.demo = true;
    sim.slots[0].stallId = 'xoi';
    sim.slots[0].stock = 20;
    const spawns = ['spawnPasser', 'spawnCat', 'spawnVendor', 'spawnShopper', 'spawnResident'] as const;
    const spies = spawns.map((name) => vi.spyOn(sim, name));
    const rat = vi.spyOn(sim, 'spawnRat');
    const customer = vi.spyOn(sim, 'spawnStallCustomer');
    const vehicles = vi.spyOn(sim, 'updateVehicles');
    stepFor(sim, 70);
    expect(sim.clock).toBe(0);
    for (const spy of spies) expect(spy).toHaveBeenCalled();
    expect(rat).not.toHaveBeenCalled();
    expect(customer).not.toHaveBeenCalled();
    expect(vehicles).toHaveBeenCalledTimes(4200);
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
  it('runs only the tutorial, vehicles, people and the clean-up', () => {
    const sim = worldAt(9);
    sim.intro = { step: 0, t: 0, tu: 0, porters: [], truck: null, again: false };
    const intro = vi.spyOn(sim, 'updateIntro');
    const hero = vi.spyOn(sim, 'updateHero');
    const clock = sim.clock;
    sim.update(STEP);
    expect(intro).toHaveBeenCalledWith(STEP);
    expect(hero).not.toHaveBeenCalled();
    expect(sim.clock).toBe(clock);
  });
});

describe('the fixed order of the feature steps', () => {
  it('steps every cluster in its place, once per step', () => {
    const sim = worldAt(9);
    sim.ceremony = { mode: 'agent', t: 0, x: 0, winnerId: 1, reward: 1, prize: 'p', paid: false };
    sim.cutscene = { t: 0, dur: 5, lines: [] };
    const order: string[] = [];
    const names = [
      'updateCeremony',
      'updateAngel',
      'updateTuVisit',
      'updateTaxVisit',
      'updateLeaseVisit',
      'updateGripeVisit',
      'updateTow',
      'updateInspect',
      'updateTakeoverVisit',
      'updateTakeoverHandover',
      'updateTicketGrab',
      'updateOffers',
      'updateDeals',
      'updateSurprises',
      'updatePrologue',
      'updateScenes',
      'updateTalk',
      'updateHero',
      'updateWorkers',
      'guardTargets',
      'updateVehicles',
      'updatePeople',
      'checkLostTargets',
      'flushStorySay',
      'paySupplyDebt',
      'updateQuests',
      'cleanup',
    ] as const;
    for (const name of names) vi.spyOn(sim, name).mockImplementation(() => void order.push(name) as never);
    sim.supplyPayT = STEP / 2;
    sim.update(STEP);
    expect(order).toEqual(names);
    expect(sim.cutscene.t).toBeCloseTo(STEP, 12);
  });

  it('steps the small street scenes, the secrets, the circles and the achievements together', () => {
    const sim = worldAt(9);
    const order: string[] = [];
    const names = [
      'updateDogPair',
      'updateFender',
      'updateLode',
      'updateDrink',
      'updateSecrets',
      'circleTick',
      'updateAchievements',
      'updateAcScene',
    ] as const;
    for (const name of names) vi.spyOn(sim, name).mockImplementation(() => void order.push(name));
    sim.update(STEP);
    expect(order).toEqual(names);
  });

  it('finishes a cut-scene 45 s past its duration', () => {
    const sim = worldAt(9);
    sim.cutscene = { t: 0, dur: 5, lines: [] };
    const finish = vi.spyOn(sim, 'finishCutscene').mockImplementation(() => {
      sim.cutscene = null;
    });
    stepFor(sim, 49.9);
    expect(finish).not.toHaveBeenCalled();
    stepFor(sim, 0.2);
    expect(finish).toHaveBeenCalledTimes(1);
  });
});

describe('trade', () => {
  it('sends customers to a stocked lot while selling, never to a paused or empty one', () => {
    const sim = worldAt(7);
    Object.assign(sim.slots[0], { stallId: 'xoi', stock: 30 });
    Object.assign(sim.slots[1], { stallId: 'che', stock: 0 });
    // The empty lot must stay without a supply order, whatever the hero earns meanwhile.
    sim.autoSupply = false;
    const spawn = vi.spyOn(sim, 'spawnStallCustomer');
    stepFor(sim, 20);
    expect(spawn.mock.calls.every(([slot]) => slot.index === 0)).toBe(true);
    expect(spawn).toHaveBeenCalled();
    spawn.mockClear();
    sim.slots[0].paused = true;
    stepFor(sim, 20);
    expect(spawn).not.toHaveBeenCalled();
  });

  it('sends nobody before the selling hours', () => {
    const sim = worldAt(5.2);
    Object.assign(sim.slots[0], { stallId: 'xoi', stock: 30 });
    const spawn = vi.spyOn(sim, 'spawnStallCustomer');
    const buyer = vi.spyOn(sim, 'spawnGoodsBuyer');
    stepFor(sim, 15);
    expect(spawn).not.toHaveBeenCalled();
    expect(buyer).not.toHaveBeenCalled();
  });

  it('sends ticket buyers while there is stock', () => {
    const sim = worldAt(9);
    const buyer = vi.spyOn(sim, 'spawnGoodsBuyer');
    stepFor(sim, 10);
    expect(buyer).toHaveBeenCalled();
    expect(buyer.mock.calls[0][0].id).toBe('veso');
  });

  it('sends the waving ticket buyers away with the sold-out drama in the step the stock runs out', () => {
    const sim = worldAt(9);
    sim.stock.set('veso', 0);
    vi.spyOn(sim, 'needsReorder').mockReturnValue(false);
    const waving = putPerson(sim, 'goods', { goodsId: 'veso', state: 'waving', seated: true, x: 640, y: 1320 });
    const talk = vi.spyOn(sim, 'talk');
    const upset = vi.spyOn(sim, 'acqUpset');
    const drama = vi.spyOn(sim, 'shopDrama');
    const away = vi.spyOn(sim, 'sendAway');
    sim.update(STEP);
    expect(talk).toHaveBeenCalledWith(waving, 'buyer.soldout', 0.7);
    expect(upset).toHaveBeenCalledWith(waving, 0.5);
    expect(drama).toHaveBeenCalledWith('out.veso', 'HẾT VÉ!', 640, 1040, 0xd9822b, 60, 0.15, 46);
    expect(away).toHaveBeenCalledWith(waving, false);
    expect(waving.seated).toBe(false);
  });

  it('keeps the buyers while tickets are on order', () => {
    const sim = worldAt(9);
    sim.stock.set('veso', 0);
    sim.pending = [{ goodsId: 'veso', qty: 100, eta: 30, dispatched: false, cost: 690 }];
    putPerson(sim, 'goods', { goodsId: 'veso', state: 'waving' });
    const away = vi.spyOn(sim, 'sendAway');
    sim.update(STEP);
    expect(away).not.toHaveBeenCalled();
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
    const dispatch = vi.spyOn(sim, 'dispatchSupplier');
    sim.update(STEP);
    expect(sim.pending[0]).toMatchObject({ dispatched: false, eta: 1 });
    sim.update(STEP);
    expect(dispatch).toHaveBeenCalledWith(sim.pending[0]);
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
    sim.slots[0].stallId = 'xoi';
    vi.spyOn(sim, 'needsSupply').mockReturnValue(true);
    const order = vi.spyOn(sim, 'orderSupply').mockReturnValue(null);
    const talk = vi.spyOn(sim, 'talk');
    sim.update(STEP);
    expect(order).toHaveBeenCalledWith(0, 100);
    expect(talk).toHaveBeenCalledWith(sim.hero, 'supply.call', 1, 2);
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
    const draw = vi.spyOn(sim, 'drawLottery').mockImplementation(() => {
      sim.lottery.drawn = true;
    });
    const winner = vi.spyOn(sim, 'spawnWinner');
    const first = { reward: 20, prize: 'giải tám', at: 1.1625 };
    const second = { reward: 40, prize: 'giải bảy', at: 1.163 };
    sim.lottery.winners = [first, second];
    stepFor(sim, 0.5);
    expect(draw).not.toHaveBeenCalled();
    setHour(sim, 16.3);
    putPerson(sim, 'visitor', { reward: 10 });
    stepFor(sim, 0.5);
    expect(draw).toHaveBeenCalledTimes(1);
    expect(winner).not.toHaveBeenCalled();
    sim.people = [];
    sim.update(STEP);
    expect(winner).toHaveBeenCalledWith(first);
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
    expect([...sim.doors.keys()]).toEqual([2798]);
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
