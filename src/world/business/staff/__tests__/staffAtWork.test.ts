import { describe, expect, it } from 'vitest';
import type { Sim } from '../../../index';
import { setHour, STEP } from '../../../__tests__';
import { customerAt, openStall, tradeWorld } from './staffFixture';

const look = { shirt: 0, pants: 0, head: 'cap', accent: 0, top: 'tee' };

/** Lots 0, 1 and 2 with stalls (2 lies over 900 px from lot 0's counter), one worker at his post on lot 0. */
function street(): Sim {
  const sim = tradeWorld(5000, 10);
  while (sim.slots.length < 3) sim.addSlot();
  for (const i of [0, 1, 2]) {
    openStall(sim, i, 'xoi', 1, 30);
    sim.slots[i].tablesOut = sim.tableCount(sim.slots[i]);
  }
  sim.setStaff(0, 1);
  for (const w of sim.workers) Object.assign(w, { shift: 'working', ...sim.workerHome(w) });
  return sim;
}

describe('helping a busier lot', () => {
  it.each([
    ['two waiting next door', 1, (sim: Sim) => [customerAt(sim, 1), customerAt(sim, 1)]],
    ['one waiting next door', null, (sim: Sim) => [customerAt(sim, 1)]],
    [
      'two waiting next door with a free worker of its own',
      null,
      (sim: Sim) => {
        sim.setStaff(1, 1);
        for (const w of sim.workers) Object.assign(w, { shift: 'working', ...sim.workerHome(w) });
        return [customerAt(sim, 1), customerAt(sim, 1)];
      },
    ],
    ['two waiting over 900 px away', null, (sim: Sim) => [customerAt(sim, 2), customerAt(sim, 2)]],
    [
      'one waiting far away while his own lot is paused',
      2,
      (sim: Sim) => {
        sim.slots[0].paused = true;
        return [customerAt(sim, 2)];
      },
    ],
  ])('with %s: helps lot %s', (_, helped, arrange) => {
    const sim = street();
    arrange(sim);
    const worker = sim.workers[0];
    sim.updateWorkers(STEP);
    expect(worker.helping ?? null).toBe(helped);
    if (helped !== null) expect(worker.sayKey).toBe('staff.help');
  });
});

describe('closing time', () => {
  it('at 21:00 a worker with no customer starts cleaning before the closing phase', () => {
    const sim = street();
    setHour(sim, 21);
    sim.updateWorkers(STEP);
    expect([sim.phase, sim.workers[0].shift]).toEqual(['open', 'cleaning']);
  });

  it('at 21:00 a worker with a customer waiting works on', () => {
    const sim = street();
    customerAt(sim, 0);
    setHour(sim, 21);
    sim.updateWorkers(STEP);
    expect(sim.workers[0].shift).toBe('working');
  });
});

describe('ticket sellers', () => {
  it('only the first seller takes the agent’s delivery', () => {
    const sim = tradeWorld(5000, 10);
    sim.setGoodsStaff('veso', 2);
    for (const w of sim.workers) Object.assign(w, { shift: 'working', ...sim.workerHome(w) });
    const rider = sim.newPerson('supplier', null, look, sim.config.standX + 300, sim.config.parkY - 70, -1);
    Object.assign(rider, { state: 'delivering', goodsId: 'veso', qty: 100 });
    sim.people.push(rider);
    const [first, second] = sim.workers;
    first.task = { kind: 'return' };
    first.hawkT = 99;
    sim.updateWorkers(STEP);
    expect(second.task?.kind).not.toBe('toSupplier');
    sim.updateWorkers(STEP);
    expect(first.task).toEqual({ kind: 'toSupplier', personId: rider.id });
    expect(sim.claimed(rider)).toBe(true);
  });

  it('matches waving buyers to free sellers, the most impatient first when near enough', () => {
    const sim = tradeWorld(5000, 10);
    sim.setGoodsStaff('veso', 2);
    for (const w of sim.workers) Object.assign(w, { shift: 'working', ...sim.workerHome(w) });
    const [a, b] = sim.workers;
    b.task = { kind: 'return' };
    const buyer = (x: number, patience: number) => {
      const p = sim.newPerson('goods', null, look, x, sim.config.standY, -1);
      Object.assign(p, { state: 'waving', goodsId: 'veso', patience, patienceMax: 60 });
      sim.people.push(p);
      return p;
    };
    const near = buyer(a.x + 100, 60);
    const impatient = buyer(a.x + 300, 6);
    expect(sim.dispatchGoods()).toEqual(new Map([[a, impatient]]));
    b.task = null;
    const pairs = sim.dispatchGoods();
    expect([pairs.get(a), pairs.get(b)]).toEqual([near, impatient]);
    expect(near.state).toBe('waving');
  });
});

describe('a lost serving target', () => {
  it('hands the dish to the next customer waiting for it, or gives up on it after 1.5 s', () => {
    const sim = street();
    const worker = sim.workers[0];
    const gone = customerAt(sim, 0, { state: 'served' });
    const next = customerAt(sim, 0, { patience: 10 });
    Object.assign(worker, {
      servingId: gone.id,
      dishId: gone.dishId,
      work: { steps: [{ kind: 'take', label: 'x', time: 99 }], step: 0, t: 0 },
    });
    gone.state = 'leaving';
    for (let t = 0; t < 1.4; t += STEP) sim.guardTargets(STEP);
    expect(worker.servingId).toBe(gone.id);
    for (let t = 0; t < 0.2; t += STEP) sim.guardTargets(STEP);
    expect(worker.servingId).toBe(next.id);
    expect(next.state).toBe('served');
    expect(worker.sayKey).toBe('staff.lost');
  });
});
