import { describe, expect, it, vi } from 'vitest';
import { defaultWorldConfig } from '../../../shared';
import { Sim, accountBalance, checkBooks, postEntry, type Person, type PersonKind, type Vehicle } from '../../index';
import { dishesOf } from '../../../content';
import { finishDish } from '../../business/sales/serving';
import { newWorld, putPerson, stepFor } from '../../__tests__';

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

/** Runs one repair check on its own, away from the rest of the step; returns what it fixed. */
function repair(sim: Sim, name: string): number {
  sim.setupHealth();
  const check = sim.guardian.checks.find((c) => c.name === name);
  if (!check) throw new Error(`no repair check named ${name}`);
  return check.run();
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
  const walkingRoute = { pts: [], tx: 0, ty: 0 };

  it.each<[string, Partial<Person>]>([
    ['walking far outside the view', { x: 5000, idleT: 35 }],
    ['walking back to its vehicle far outside the view', { state: 'back', x: -400, idleT: 30 }],
    ['leaving for over a minute in view', { state: 'leaving', idleT: 61 }],
  ])('removes a person %s', (_name, over) => {
    const sim = newWorld();
    const p = putPerson(sim, 'passer', { ...over, route: walkingRoute });
    expect(repair(sim, 'người kẹt')).toBe(1);
    expect(p.state).toBe('gone');
  });

  it.each<[string, Partial<Person>]>([
    ['walking in view', { idleT: 35 }],
    ['heading for a counter just outside the view', { state: 'toStall', x: 1300, idleT: 40 }],
    ['leaving in view for under a minute', { state: 'leaving', idleT: 59 }],
    ['walking in view for over a minute', { idleT: 61 }],
  ])('drops the route of a person stuck %s and restarts its idle time', (_name, over) => {
    const sim = newWorld();
    const p = putPerson(sim, 'passer', { ...over, route: walkingRoute });
    const state = p.state;
    expect(repair(sim, 'người kẹt')).toBe(1);
    expect([p.state, p.route, p.idleT]).toEqual([state, null, 0]);
  });

  it.each<[string, Partial<Person>]>([
    ['in a scene', { cast: 'brawl' }],
    ['reacting', { react: { kind: 'shelter', t: 60, t0: 60 } }],
    ['seated', { seated: true }],
    ['mounted', { mounted: true }],
    ['in another state', { state: 'ordered' }],
    ['still for under 30 s', { idleT: 29.9 }],
  ])('leaves a person %s alone', (_name, over) => {
    const sim = newWorld();
    const p = putPerson(sim, 'passer', { x: 5000, idleT: 35, route: walkingRoute, ...over });
    const before = { state: p.state, route: p.route, idleT: p.idleT };
    expect(repair(sim, 'người kẹt')).toBe(0);
    expect({ state: p.state, route: p.route, idleT: p.idleT }).toEqual(before);
  });
});

describe('customers setting off after a long wait', () => {
  // Waiting at a counter or the stand is standing still too; the time spent
  // there must not count as being stuck once the customer walks off.
  function waitedLong(sim: Sim, kind: PersonKind, over: Partial<Person> = {}): Person {
    return putPerson(sim, kind, { state: 'ordered', x: 800, y: 1300, idleT: 65, ...over });
  }

  it.each([
    ['sent away on foot', 'leaving', (sim: Sim, p: Person) => sim.sendAway(p, false)],
    [
      'sent back to its parked bike',
      'back',
      (sim: Sim, p: Person) => {
        p.vehicleId = vehicle(sim, { state: 'parked', x: 700 }).id;
        sim.sendAway(p, true);
      },
    ],
    [
      'served its dish',
      'leaving',
      (sim: Sim, p: Person) => {
        const slot = sim.slots[0];
        slot.stallId = 'xoi';
        p.slotIndex = 0;
        p.state = 'served';
        finishDish(sim, slot, p, dishesOf('xoi', 1)[0], 0, 'Lan', null);
      },
    ],
    [
      'sold its ticket',
      'leaving',
      (sim: Sim, p: Person) => {
        p.state = 'buying';
        p.goodsId = 'veso';
        sim.hero.carried.set('veso', 5);
        sim.completeSale(p, true);
      },
    ],
  ])('a customer %s is not taken for stuck', (_name, state, setOff) => {
    const sim = newWorld();
    const p = waitedLong(sim, 'stall');
    setOff(sim, p);
    expect(p.state).toBe(state);
    expect(repair(sim, 'người kẹt')).toBe(0);
    expect(p.state).toBe(state);
  });
});

describe('stuck vehicles', () => {
  it('removes a vehicle stopped off screen for 48 s, with its rider', () => {
    const sim = newWorld();
    const v = vehicle(sim, { x: 3000 });
    const rider = putPerson(sim, 'passer', { mounted: true, vehicleId: v.id, x: 3000 });
    v.riderId = rider.id;
    // The first run only notes the odometer; each later one counts 3 s.
    for (let i = 0; i < 16; i++) expect(repair(sim, 'xe kẹt')).toBe(0);
    expect([v.state, rider.state]).toEqual(['moving', 'walking']);
    expect(repair(sim, 'xe kẹt')).toBe(1);
    expect([v.state, rider.state]).toEqual(['gone', 'gone']);
  });

  it('never removes one stopped inside the view, or one that creeps on', () => {
    const sim = newWorld();
    const still = vehicle(sim, { x: 700 });
    const moving = vehicle(sim, { x: 3000 });
    for (let i = 0; i < 40; i++) {
      moving.odometer += 1.25;
      expect(repair(sim, 'xe kẹt')).toBe(0);
    }
    expect([still.state, moving.state]).toEqual(['moving', 'moving']);
  });

  it.each([
    ['parked', { state: 'parked' as const }],
    ['in a crash', { crash: true }],
    ['in the police yard', { yard: { mode: 'in' as const, t: 0, lotY: 0 } }],
  ])('leaves a vehicle %s alone, however long it stands off screen', (_name, over) => {
    const sim = newWorld();
    const v = vehicle(sim, { x: 3000, ...over });
    const state = v.state;
    for (let i = 0; i < 20; i++) expect(repair(sim, 'xe kẹt')).toBe(0);
    expect(v.state).toBe(state);
    expect(sim.vehStuck.has(v.id)).toBe(false);
  });

  it('forgets the record of a vehicle that left the street', () => {
    const sim = newWorld();
    const v = vehicle(sim, { x: 3000 });
    repair(sim, 'xe kẹt');
    expect(sim.vehStuck.get(v.id)).toEqual({ odo: 120, t: 0 });
    sim.vehicles = [];
    repair(sim, 'xe kẹt');
    expect(sim.vehStuck.size).toBe(0);
  });
});

describe('riders sitting on parked vehicles', () => {
  function parkedRider(sim: Sim, rider: Partial<Person> = {}, bike: Partial<Vehicle> = {}) {
    const v = vehicle(sim, { state: 'parked', ...bike });
    const p = putPerson(sim, 'resident', { mounted: true, state: 'riding', vehicleId: v.id, ...rider });
    v.riderId = p.id;
    return { v, p };
  }

  it('drives off a rider who sits on a parked bike for over 40 s', () => {
    const sim = newWorld();
    const release = vi.spyOn(sim, 'releaseVehicle').mockImplementation(() => {});
    const { v, p } = parkedRider(sim);
    for (let i = 0; i < 20; i++) expect(repair(sim, 'xe đỗ ngồi lì')).toBe(0);
    expect(release).not.toHaveBeenCalled();
    expect(sim.parkRide.get(v.id)).toBe(40);
    expect(repair(sim, 'xe đỗ ngồi lì')).toBe(1);
    expect(release).toHaveBeenCalledWith(p);
    expect(sim.parkRide.has(v.id)).toBe(false);
  });

  it.each<[string, Partial<Person>, Partial<Vehicle>]>([
    ['a rider of a kind that parks on purpose', { kind: 'police' }, {}],
    ['a rider who is not on the bike', { mounted: false }, {}],
    ['a rider getting off', { state: 'dismounting' }, {}],
    ['a rider in a scene', { cast: 'raid' }, {}],
    ['a bike moved by a scene', {}, { scripted: true }],
    ['a bike in a crash', {}, { crash: true }],
  ])('leaves %s alone and keeps no record of it', (_name, rider, bike) => {
    const sim = newWorld();
    const release = vi.spyOn(sim, 'releaseVehicle');
    const { v } = parkedRider(sim, rider, bike);
    sim.parkRide.set(v.id, 38);
    for (let i = 0; i < 25; i++) expect(repair(sim, 'xe đỗ ngồi lì')).toBe(0);
    expect(release).not.toHaveBeenCalled();
    expect(sim.parkRide.has(v.id)).toBe(false);
  });
});

describe('animals and memory', () => {
  it.each([
    [1, 0, 1050],
    [-1, 0.5, 425],
  ] as const)('calms a twitching animal facing %d and sends it to a new goal ahead (draw %d: x %d)', (dir, draw, goal) => {
    const sim = newWorld();
    const cat = putPerson(sim, 'animal', {
      species: 'cat',
      jitter: 9,
      action: 'sit',
      seat: { x: 1, y: 2 },
      brainT: 4,
      route: { pts: [], tx: 0, ty: 0 },
      x: 800,
      dir,
    });
    vi.spyOn(sim, 'rand').mockReturnValue(draw);
    sim.elapsed = 12.5;
    expect(repair(sim, 'thú giật')).toBe(1);
    expect(cat).toMatchObject({ jitter: 0, action: null, seat: null, route: null, brainT: 0, brainCool: 20, stopX: goal });
    expect(sim.jitFixAt.get(cat.id)).toBe(12.5);
  });

  it('leaves an animal that twitches less alone', () => {
    const sim = newWorld();
    const cat = putPerson(sim, 'animal', { species: 'cat', jitter: 7.9, action: 'sit', stopX: 900 });
    expect(repair(sim, 'thú giật')).toBe(0);
    expect(cat).toMatchObject({ jitter: 7.9, action: 'sit', stopX: 900 });
  });

  it.each([
    ['within 20 s', 19.9, { followId: null, state: 'leaving', exitX: -380 }],
    ['after 20 s', 20, { followId: 77, state: 'walking' }],
  ])('a following animal that twitches again %s of its last fix: %o', (_name, later, outcome) => {
    const sim = newWorld();
    const dog = putPerson(sim, 'animal', { species: 'dog', jitter: 9, followId: 77, dir: -1 });
    sim.elapsed = 5;
    expect(repair(sim, 'thú giật')).toBe(1);
    expect(dog).toMatchObject({ followId: 77, state: 'walking' });
    sim.elapsed = 5 + later;
    dog.jitter = 8;
    expect(repair(sim, 'thú giật')).toBe(1);
    expect(dog).toMatchObject(outcome);
  });

  it('keeps the 2500 strongest bonds and forgets the grumbles of people who left', () => {
    const sim = newWorld();
    sim.reconcileBooks();
    for (let i = 0; i < 4001; i++) sim.townMem.bonds.set(`${i}-${i + 1}`, i % 50);
    sim.petGrumpAt.set(999, 3);
    stepFor(sim, 26.7);
    expect(sim.townMem.bonds.size).toBe(2500);
    expect(Math.min(...sim.townMem.bonds.values())).toBeGreaterThanOrEqual(18);
    const onStreet = new Set(sim.people.map((p) => p.id));
    expect(sim.petGrumpAt.has(999)).toBe(false);
    expect([...sim.petGrumpAt.keys()].filter((id) => !onStreet.has(id))).toEqual([]);
    expect(sim.guardian.summary()).toBe('tự sửa: trí nhớ phình 1');
  });

  it('counts the people the custody guard releases', () => {
    const sim = newWorld();
    vi.spyOn(sim, 'guardCustody').mockReturnValue(2);
    stepFor(sim, 0.5);
    expect(sim.guardian.summary()).toBe('tự sửa: đi cùng bị bỏ lại 2');
  });
});
