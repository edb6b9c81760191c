import { describe, expect, it } from 'vitest';
import type { Sim } from '../../../index';
import { STEP } from '../../../__tests__';
import { sweepAround } from '../broom';
import { staffedWorld, tradeWorld } from './staffFixture';

function litterAt(sim: Sim, spots: Array<[number, number]>, claimed = false): void {
  for (const [x, y] of spots) sim.litter.push({ id: sim.nextId++, x, y, kind: 0, claimed });
}

describe('claiming litter', () => {
  it('takes the unclaimed piece nearest in x, counting the y distance double', () => {
    const sim = tradeWorld();
    litterAt(sim, [[1040, 1300]], true);
    litterAt(sim, [
      [1010, 1400],
      [1060, 1300],
      [1150, 1300],
    ]);
    const piece = sim.claimLitter(1000, 1300, 200);
    expect([piece?.x, piece?.claimed]).toEqual([1060, true]);
    expect(sim.claimLitter(1000, 1300, 100)).toBeNull();
  });

  it('sweeps up only what nobody has claimed', () => {
    const sim = tradeWorld();
    litterAt(sim, [[1000, 1300]], true);
    litterAt(sim, [
      [1050, 1300],
      [1300, 1300],
    ]);
    sim.sweepLitter(1000, 1300, 100);
    expect(sim.litter.map((l) => l.x)).toEqual([1000, 1300]);
  });
});

describe('a broom job', () => {
  it('takes four pieces to the bin even with litter left, and the next job goes on from there', () => {
    const sim = staffedWorld(1);
    sim.ensureBins();
    const worker = sim.workers[0];
    const home = sim.workerHome(worker);
    Object.assign(worker, { shift: 'working', x: home.x, y: home.y });
    const y = sim.config.standY + 20;
    litterAt(sim, [0, 30, 60, 90, 120, 150].map((dx): [number, number] => [home.x + dx, y]));
    const bin = sim.nearestBin(home.x);
    const fill = bin?.fill ?? 0;
    const move = (x: number, yy: number) => sim.moveWorker(worker, x, yy, STEP);
    let steps = 0;
    while (sim.litter.length > 2 && steps++ < 60 * 60) sweepAround(sim, worker, home.x, y, 600, move, STEP);
    expect(sim.litter).toHaveLength(2);
    while (worker.broom && steps++ < 60 * 60) sweepAround(sim, worker, home.x, y, 600, move, STEP);
    expect(bin?.fill).toBeCloseTo(Math.min(1.3, fill + 0.24), 9);
    expect(Math.abs(worker.x - ((bin?.x ?? 0) - 44))).toBeLessThan(1);

    while (sweepAround(sim, worker, home.x, y, 600, move, STEP) === false && steps++ < 120 * 60);
    expect(sim.litter).toEqual([]);
  });
});
