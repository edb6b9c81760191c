import { describe, expect, it } from 'vitest';
import { drive, openStall, putPerson, putVehicle, streetAt, walk } from '../../streetLife/__tests__/streetFixture';
import type { PersonKind } from '../../index';

function waiter(sim: ReturnType<typeof streetAt>, kind: PersonKind = 'passer') {
  const [from, to] = sim.config.zebra;
  const y = sim.config.laneNearY + 190;
  return putPerson(sim, kind, { x: (from + to) / 2, y, state: 'crossWait', stopX: 1500, slotIndex: 0 });
}

describe('the zebra crossing', () => {
  it('a pedestrian waits on green and crosses on red, up to the kerb, then goes about its business', () => {
    const sim = streetAt(10);
    openStall(sim, 0, 'caphe');
    const p = waiter(sim, 'stall');
    sim.elapsed = 2;
    walk(sim, 5);
    expect(p).toMatchObject({ state: 'crossWait', y: sim.config.laneNearY + 190 });
    sim.elapsed = 11;
    for (let i = 0; i < 300 && p.state === 'crossWait'; i++) walk(sim, 1 / 60);
    expect(p.state).toBe('toStall');
    expect(p.y).toBe(sim.config.curbY - 10);
  });

  it('does not start with less than 4 s of red left, but once on the road it carries on, running', () => {
    const sim = streetAt(10);
    const p = waiter(sim);
    sim.elapsed = 14.5;
    walk(sim, 0.4);
    expect(p.y).toBe(sim.config.laneNearY + 190);
    const q = waiter(sim);
    sim.elapsed = 12;
    walk(sim, 0.5);
    const started = q.y;
    expect(started).toBeLessThan(sim.config.laneNearY + 182);
    sim.elapsed = 18.5;
    walk(sim, 1 / 60);
    const step = started - q.y;
    walk(sim, 1 / 60);
    expect(started - q.y).toBeGreaterThan(step);
    expect(q.mover).toBeDefined();
  });

  it('steps aside along the stripes from a vehicle standing on its spot', () => {
    const sim = streetAt(10);
    const p = waiter(sim);
    const [from, to] = sim.config.zebra;
    // A bicycle at the near edge leaves the last two of the seven points free.
    const bike = putVehicle(sim, 'xedap', { x: from, speed: 0 });
    sim.elapsed = 2;
    walk(sim, 1);
    expect(p.x - bike.x).toBeGreaterThanOrEqual(bike.length / 2 + 25);
    expect(p.x).toBeLessThan(to);
    expect(p.mover).toBe('dạt trên vạch');
  });

  it('an officer at the zebra holds the traffic while people wait, and lets it go after', () => {
    const sim = streetAt(10);
    const [from, to] = sim.config.zebra;
    const officer = putPerson(sim, 'police', { x: (from + to) / 2, state: 'directing' });
    waiter(sim);
    sim.elapsed = 1;
    for (let i = 0; i < 600 && sim.zebraHold <= 0; i++) sim.csgtZebra(officer, 1 / 60);
    expect(sim.zebraHold).toBeGreaterThan(5);
    sim.people = sim.people.filter((p) => p.state !== 'crossWait');
    sim.csgtZebra(officer, 1 / 60);
    expect([sim.zebraHold, sim.zebraRest]).toEqual([0, 10]);
  });

  it.each([
    ['goes off duty', (p: { wait: number }) => (p.wait = 0.01)],
    ['is taken into a scene', (p: { cast?: string }) => (p.cast = 'crash')],
    ['is gone', (p: { state: string }) => (p.state = 'gone')],
  ])('a hold lapses when the officer holding it %s, and the traffic drives over the zebra', (_how, leave) => {
    const sim = streetAt(10);
    const [from, to] = sim.config.zebra;
    const officer = putPerson(sim, 'police', { x: (from + to) / 2, y: sim.config.curbY + 40, state: 'directing', wait: 100 });
    waiter(sim);
    sim.elapsed = 1;
    for (let i = 0; i < 600 && sim.zebraHold <= 0; i++) sim.csgtZebra(officer, 1 / 60);
    expect(sim.zebraHold).toBeGreaterThan(5);
    leave(officer as never);
    walk(sim, 0.1);
    sim.people = sim.people.filter((p) => p.state !== 'crossWait');
    const car = putVehicle(sim, 'oto', { dir: -1, x: 1100, speed: 150 });
    sim.elapsed = 0;
    drive(sim, 6);
    expect(sim.zebraHold).toBe(0);
    expect(car.x + car.length / 2).toBeLessThan(from);
  });
});
