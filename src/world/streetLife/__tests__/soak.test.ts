import { describe, expect, it } from 'vitest';
import { livelinessAt, Sim } from '../../index';
import { STEP, WHOLE_DAYS } from '../../__tests__';
import { openStall } from './streetFixture';

const MOVING = new Set(['walking', 'leaving', 'toStall', 'back']);
/** The people check runs every 2 s and acts on 30 s of standing still. */
const REPAIRED_WITHIN = 33;

interface SoakResult {
  goneLeft: number;
  stuckTooLong: string[];
  peakPeople: number;
  peakVehicles: number;
  served: number;
}

function soak(seed: number, days: number): SoakResult {
  const sim = new Sim(undefined, seed, { lively: livelinessAt(2), viewLeft: 400, viewRight: 1480 });
  openStall(sim, 0, 'caphe', { stock: 200 });
  openStall(sim, 1, 'banhmi', { stock: 200 });
  const result: SoakResult = { goneLeft: 0, stuckTooLong: [], peakPeople: 0, peakVehicles: 0, served: 0 };
  sim.bus.on({ subject: 'customer', verb: 'ordered' }, () => (result.served += 1));
  const lastDay = sim.day + days - 1;
  // Since when each person has been on its way; time it stood before (waiting, eating) does not count.
  const onTheWay = new Map<number, number>();
  for (;;) {
    sim.update(STEP);
    result.goneLeft += sim.people.filter((p) => p.state === 'gone').length;
    result.goneLeft += sim.vehicles.filter((v) => v.state === 'gone').length;
    for (const p of sim.people) {
      const moving = MOVING.has(p.state) && !p.cast && !p.react && !p.mounted && !p.seated;
      if (!moving) {
        onTheWay.delete(p.id);
        continue;
      }
      if (!onTheWay.has(p.id)) onTheWay.set(p.id, sim.elapsed);
      const idle = Math.min(p.idleT ?? 0, sim.elapsed - (onTheWay.get(p.id) ?? sim.elapsed));
      if (idle > REPAIRED_WITHIN) result.stuckTooLong.push(`${p.kind}#${p.id} ${p.state}`);
    }
    result.peakPeople = Math.max(result.peakPeople, sim.people.length);
    result.peakVehicles = Math.max(result.peakVehicles, sim.vehicles.length);
    if (sim.phase === 'summary') {
      if (sim.day >= lastDay || sim.gameOver) break;
      sim.startDay();
    }
  }
  return result;
}

describe('a soak of seeded busy days', () => {
  it.each([7, 20260925])('seed %i: every gone record is cleaned up and nobody stays stuck past the repair checks', (seed) => {
    const result = soak(seed, 3);
    expect(result.goneLeft).toBe(0);
    expect([...new Set(result.stuckTooLong)]).toEqual([]);
    expect(result.served).toBeGreaterThan(0);
    expect(result.peakPeople).toBeLessThan(150);
    expect(result.peakVehicles).toBeLessThan(60);
  }, WHOLE_DAYS);
});
