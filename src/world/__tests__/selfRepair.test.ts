import { describe, expect, it, vi } from 'vitest';
import { defaultWorldConfig } from '../../boot/shared';
import { Sim, accountBalance, checkBooks, postEntry, type Person, type Vehicle } from '../index';
import { newWorld, stepFor } from './worldFixture';

const look = { shirt: 0, pants: 0, head: 'hair', accent: 0, top: 'tee' };

function onStreet(sim: Sim, kind: string, over: Partial<Person> = {}): Person {
  const p = sim.newPerson(kind, null, look, 500, 1470, 1);
  Object.assign(p, over);
  sim.people.push(p);
  return p;
}

function vehicle(sim: Sim, over: Partial<Vehicle> = {}): Vehicle {
  const v: Vehicle = {
    id: sim.nextId++,
    defId: 'xemay',
    x: 500,
    y: 1968,
    dir: 1,
    riderId: -1,
    exitX: 20000,
    odometer: 120,
    state: 'moving',
    targetX: null,
    speed: 0,
    length: 200,
    blink: false,
    model: 'wave',
    color: 0,
    ...over,
  };
  sim.vehicles.push(v);
  return v;
}

describe('negative cash', () => {
  it('turns a starting cash of −30 into 30 more wages owed at the first run', () => {
    const sim = new Sim({ ...defaultWorldConfig, startCoins: -30 });
    sim.wageOwed = 5;
    stepFor(sim, 1.9);
    expect(sim.coins).toBe(-30);
    stepFor(sim, 0.2);
    expect([sim.coins, sim.wageOwed]).toEqual([0, 35]);
  });

  it('books the move into wages owed, so the books stay equal to the world', () => {
    const sim = newWorld();
    sim.adjust('111', '4111', 'reconcile', 'Số dư đầu kỳ: tiền mặt', sim.coins);
    // A payment that overdrew the cash and was posted as it stood.
    sim.coins -= 50;
    postEntry(sim.books, '811', '111', 50);
    stepFor(sim, 2.1);
    expect([sim.coins, sim.wageOwed]).toEqual([0, 30]);
    expect(accountBalance(sim.books, '111')).toBe(0);
    expect(accountBalance(sim.books, '334')).toBe(30);
    expect(sim.ledger.at(-1)).toMatchObject({ kind: 'dc', key: 'wage.owed', dr: '111', cr: '334', amount: 30, cash: 0 });
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });

  it('drops journal entries that could not have been booked and shows no negative cash', () => {
    const sim = newWorld();
    sim.book('thu', 'quest', 'Thưởng', 5);
    sim.ledger.push({ ...sim.ledger[0], amount: 0, id: 2 }, { ...sim.ledger[0], cash: -4, id: 3 });
    sim.agentDebt = -2;
    const fix = vi.spyOn(sim, 'fixNegativeCash');
    stepFor(sim, 2.1);
    expect(fix).toHaveBeenCalledTimes(1);
    expect(sim.ledger.map((e) => [e.id, e.cash])).toEqual([
      [1, 20],
      [3, 0],
    ]);
    expect(sim.agentDebt).toBe(0);
    expect(sim.guardian.summary()).toBe('tự sửa: tiền âm 1');
  });
});

describe('lots and orders', () => {
  it('raises a lot below tier 1 back to tier 1', () => {
    const sim = newWorld();
    sim.slots[1].tier = 0;
    stepFor(sim, 2.3);
    expect(sim.slots[1].tier).toBe(1);
  });

  it('drops an ingredient order for a lot without a stall within 3 s, and keeps ticket orders', () => {
    const sim = newWorld();
    sim.pending = [
      { goodsId: '', slot: 0, qty: 20, eta: 30, dispatched: false, cost: 40, unpaid: true },
      { goodsId: 'veso', qty: 100, eta: 30, dispatched: false, cost: 690 },
    ];
    vi.spyOn(sim, 'dispatchSupplier').mockReturnValue(false);
    stepFor(sim, 3);
    expect(sim.pending.map((o) => o.goodsId)).toEqual(['veso']);
    stepFor(sim, 30);
    expect(sim.pending).toHaveLength(1);
  });

  it('gives an order stuck a minute past its time a fresh wait of −7', () => {
    const sim = newWorld();
    sim.pending = [{ goodsId: 'veso', qty: 100, eta: -59.5, dispatched: false, cost: 690 }];
    vi.spyOn(sim, 'dispatchSupplier').mockReturnValue(false);
    stepFor(sim, 1.9);
    expect(sim.pending[0].eta).toBeCloseTo(-7, 1);
  });
});

describe('stuck people', () => {
  it.each([
    ['walking far outside the view', { x: 5000, idleT: 35 }, 'gone'],
    ['leaving for over a minute in view', { state: 'leaving', idleT: 61 }, 'gone'],
    ['walking in view', { idleT: 35 }, 'walking'],
  ])('a person %s is %s', (_name, over, state) => {
    const sim = newWorld();
    const p = onStreet(sim, 'passer', { ...over, route: { pts: [], i: 0, tx: 0, ty: 0 } });
    stepFor(sim, 0.6);
    expect(p.state).toBe(state);
    if (state === 'walking') expect([p.route, p.idleT]).toEqual([null, 0]);
    else expect(sim.personById(p.id)).toBeUndefined();
  });

  it.each([
    ['in a scene', { cast: 'brawl' }],
    ['seated', { seated: true }],
    ['mounted', { mounted: true }],
    ['in another state', { state: 'ordered' }],
    ['still for under 30 s', { idleT: 29 }],
  ])('leaves a person %s alone', (_name, over) => {
    const sim = newWorld();
    const p = onStreet(sim, 'passer', { x: 5000, idleT: 35, ...over });
    stepFor(sim, 2.6);
    expect(p.state).not.toBe('gone');
  });
});

describe('stuck vehicles', () => {
  it('removes a vehicle stopped off screen for 48 s, with its rider', () => {
    const sim = newWorld();
    const v = vehicle(sim, { x: 3000 });
    const rider = onStreet(sim, 'passer', { mounted: true, vehicleId: v.id, x: 3000 });
    v.riderId = rider.id;
    stepFor(sim, 49);
    expect(sim.vehicleById(v.id)).toBe(v);
    stepFor(sim, 1);
    expect(sim.vehicleById(v.id)).toBeUndefined();
    expect(sim.personById(rider.id)).toBeUndefined();
  });

  it('never removes one stopped inside the view, or one that moves', () => {
    const sim = newWorld();
    const still = vehicle(sim, { x: 700 });
    const moving = vehicle(sim, { x: 3000 });
    for (let i = 0; i < 40; i++) {
      moving.odometer += 10;
      stepFor(sim, 3);
    }
    expect(sim.vehicles).toEqual([still, moving]);
  });

  it('drives off a rider who sits on a parked bike for over 40 s', () => {
    const sim = newWorld();
    const release = vi.spyOn(sim, 'releaseVehicle');
    const v = vehicle(sim, { state: 'parked' });
    const rider = onStreet(sim, 'resident', { mounted: true, state: 'riding' });
    v.riderId = rider.id;
    stepFor(sim, 41);
    expect(release).not.toHaveBeenCalled();
    stepFor(sim, 1.5);
    expect(release).toHaveBeenCalledWith(rider);
    expect(sim.parkRide.has(v.id)).toBe(false);
  });
});

describe('animals and memory', () => {
  it('calms a twitching animal and sends a free one to a new goal ahead', () => {
    const sim = newWorld();
    const cat = onStreet(sim, 'animal', { species: 'cat', jitter: 9, action: 'sit', brainT: 4, x: 800 });
    stepFor(sim, 0.1);
    expect(cat).toMatchObject({ jitter: 0, action: null, route: null, brainT: 0, brainCool: 20 });
    expect(cat.stopX - 800).toBeGreaterThanOrEqual(250);
    expect(cat.stopX - 800).toBeLessThan(500);
    // The check first runs 0.04 s after installation, in the third step.
    expect(sim.jitFixAt.get(cat.id)).toBeCloseTo(3 / 60, 9);
  });

  it('lets a following animal that twitches again within 20 s go its own way', () => {
    const sim = newWorld();
    const dog = onStreet(sim, 'animal', { species: 'dog', jitter: 9, followId: 77, dir: -1 });
    stepFor(sim, 0.1);
    expect(dog.followId).toBe(77);
    dog.jitter = 8;
    stepFor(sim, 1);
    expect(dog).toMatchObject({ followId: null, state: 'leaving', exitX: -380 });
  });

  it('keeps the 2500 strongest bonds and forgets the grumbles of people who left', () => {
    const sim = newWorld();
    sim.reconcileBooks();
    for (let i = 0; i < 4001; i++) sim.townMem.bonds.set(`${i}-${i + 1}`, i % 50);
    sim.petGrumpAt.set(999, 3);
    stepFor(sim, 26.7);
    expect(sim.townMem.bonds.size).toBe(2500);
    expect(Math.min(...sim.townMem.bonds.values())).toBeGreaterThanOrEqual(18);
    expect(sim.petGrumpAt.size).toBe(0);
    expect(sim.guardian.summary()).toBe('tự sửa: trí nhớ phình 1');
  });

  it('counts the people the custody guard releases', () => {
    const sim = newWorld();
    vi.spyOn(sim, 'guardCustody').mockReturnValue(2);
    stepFor(sim, 0.5);
    expect(sim.guardian.summary()).toBe('tự sửa: đi cùng bị bỏ lại 2');
  });
});
