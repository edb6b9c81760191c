import { describe, expect, it } from 'vitest';
import type { Sim, Worker } from '../../../index';
import { STEP } from '../../../__tests__';
import type { Broom } from '../broom';
import { openStall, tradeWorld } from './staffFixture';

/** An umbrella stall (two tables) with one worker at his post, no tables out yet. */
function lot(hour = 8.5): { sim: Sim; worker: Worker } {
  const sim = tradeWorld(5000, hour);
  openStall(sim, 0, 'xoi', 2, 30);
  sim.setStaff(0, 1);
  const worker = sim.workers[0];
  Object.assign(worker, { shift: 'working', ...sim.workerHome(worker) });
  return { sim, worker };
}

function chores(sim: Sim, worker: Worker, seconds: number): void {
  const home = sim.workerHome(worker);
  for (let t = 0; t < seconds; t += STEP) sim.workerChores(worker, sim.slots[0], home, STEP);
}

describe('tables', () => {
  it('a quiet worker sets the lot’s tables out one at a time, to their places in order', () => {
    const { sim, worker } = lot();
    sim.slots[0].tableWait = 0;
    chores(sim, worker, 30);
    expect(sim.slots[0].tablesOut).toBe(2);
    expect(worker.tableJob ?? null).toBeNull();
    expect(worker.carryTable).toBe(false);
  });

  it('a table in hand goes back to the stash when the lot got its tables meanwhile', () => {
    const { sim, worker } = lot();
    const move = (x: number, y: number) => sim.moveWorker(worker, x, y, STEP);
    worker.tableJob = { slot: 0, out: true, stage: 0, t: 0 };
    while (worker.tableJob.stage === 0) sim.tableCarry(worker, move, STEP);
    expect(worker.carryTable).toBe(true);
    sim.slots[0].tablesOut = 2;
    let done = false;
    for (let t = 0; t < 20 && !done; t += STEP) done = sim.tableCarry(worker, move, STEP);
    expect(done).toBe(true);
    expect(sim.slots[0].tablesOut).toBe(2);
    const stash = sim.tableStash(sim.slots[0]);
    expect(Math.hypot(worker.x - stash.x, worker.y - stash.y)).toBeLessThan(1);
  });

  it('brings in what a raid left beyond the lot’s tables', () => {
    const { sim, worker } = lot(10);
    sim.slots[0].tablesOut = 2;
    sim.slots[0].packed = true;
    chores(sim, worker, 30);
    expect(sim.slots[0].tablesOut).toBe(0);
  });
});

describe('calling a worker off his chore', () => {
  it.each([
    ['a table job the lot has not waited long for', 'table', 0, false, true],
    ['a table job the lot has waited over 6 s for', 'table', 7, false, false],
    ['a sweep on its way', 'sweep', 0, false, true],
    ['a sweep being emptied into the bin', 'sweep', 0, true, false],
  ] as const)('with %s', (_, kind, wait, dumping, dropped) => {
    const { sim, worker } = lot(10);
    sim.slots[0].tableWait = wait;
    worker.task = { kind, slot: 0 };
    if (kind === 'table') worker.tableJob = { slot: 0, out: true, stage: 0, t: 0 };
    else {
      sim.litter.push({ id: 77, x: worker.x + 50, y: worker.y, kind: 0, claimed: true });
      const broom: Broom = { phase: dumping ? 'dump' : 'go', litterId: 77, t: 0, carry: 1 };
      worker.broom = broom;
    }
    sim.dropChore(worker);
    expect(worker.task === null).toBe(dropped);
    if (kind === 'sweep') expect(sim.litter[0].claimed).toBe(!dropped);
  });
});
