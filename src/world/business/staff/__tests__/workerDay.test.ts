import { describe, expect, it } from 'vitest';
import type { Shift, Sim } from '../../../index';
import { setHour } from '../../../__tests__';
import { bookProblems, customerAt, openStall, stepUntil, tradeWorld } from './staffFixture';

const LONG = 60_000;

describe('a worker’s day', () => {
  it('arrives, serves, sweeps up, says goodbye and walks home, paid for the hours between', () => {
    const sim = tradeWorld(5000, 8);
    openStall(sim, 0, 'xoi', 1, 30);
    sim.setStaff(0, 1);
    const worker = sim.workers[0];
    worker.name = 'Lan';
    const shifts: Shift[] = [worker.shift];
    const watch = () => {
      if (shifts[shifts.length - 1] !== worker.shift) shifts.push(worker.shift);
      return false;
    };

    stepUntil(sim, () => watch() || worker.shift === 'working', 60);
    expect(worker.shift).toBe('working');
    expect(worker.sayKey).toBe('staff.hello');
    const home = sim.workerHome(worker);
    expect([worker.x, worker.y]).toEqual([home.x, home.y]);

    customerAt(sim, 0);
    const sold = () => sim.ledger.some((e) => e.key === 'stall.0' && e.by === 'Lan');
    stepUntil(sim, () => watch() || sold(), 60);
    expect(sim.ledger.find((e) => e.key === 'stall.0' && e.by === 'Lan')).toMatchObject({ kind: 'thu', text: 'Bán Xôi', cr: '511' });

    setHour(sim, 21);
    sim.litter.push({ id: sim.nextId++, x: home.x + 100, y: sim.config.standY + 20, kind: 0, claimed: false });
    stepUntil(sim, () => watch() || worker.shift === 'off', 180);
    expect(shifts).toEqual(['arriving', 'working', 'cleaning', 'goodbye', 'leaving', 'off']);
    expect(sim.litter.filter((l) => Math.abs(l.x - home.x) < 420)).toEqual([]);
    expect(sim.slots[0].tablesOut).toBe(0);
    expect(worker.earned).toBeGreaterThan(0);
    expect(sim.slotStats(0).wage).toBeCloseTo(worker.earned ?? 0, 9);
    expect(bookProblems(sim)).toEqual([]);
  }, LONG);

  it('receives an upgrade as the lot’s first worker while the hero pays the bill', () => {
    const sim = tradeWorld(20000, 9);
    openStall(sim, 0, 'xoi', 1, 30);
    sim.setStaff(0, 1);
    const worker = sim.workers[0];
    stepUntil(sim, () => worker.shift === 'working', 60);
    expect(sim.upgradeStall(0)).toBeNull();
    const setup = sim.slots[0].setup;
    stepUntil(sim, () => sim.slots[0].setup === null, 150);
    expect(sim.slots[0].setup).toBeNull();
    expect(sim.slots[0].tier).toBe(2);
    expect(setup?.crewDone).toBeFalsy();
    expect(setup?.bill).toMatchObject({ paid: true, by: 'hero' });
    expect(bookProblems(sim)).toEqual([]);
  }, LONG);
});
