import { describe, expect, it } from 'vitest';
import { putPerson, putVehicle, streetAt, walk } from '../../streetLife/__tests__/streetFixture';

describe('free walking', () => {
  it.each([
    [1, 20],
    [-1, -20],
  ] as const)('a passer-by walking %i keeps to its own line, walkY %+i', (dir, offset) => {
    const sim = streetAt(9);
    const p = putPerson(sim, 'passer', { x: 900, y: sim.config.walkY, dir });
    for (let i = 0; i < 120; i++) sim.walkLane(p, 1 / 60);
    expect(p.y).toBeCloseTo(sim.config.walkY + offset, 0);
    expect(p.x).toBeCloseTo(900 + dir * 300, 0);
    expect(p.mover).toBe('làn đi bộ');
  });

  it('a walker come up from the kerb climbs back to the walking line first', () => {
    const sim = streetAt(9);
    const p = putPerson(sim, 'passer', { x: 900, y: sim.config.curbY - 10, dir: 1 });
    sim.walkLane(p, 1 / 60);
    expect(p.mover).toBe('A*');
    for (let i = 0; i < 240; i++) sim.walkLane(p, 1 / 60);
    expect(p.y).toBeLessThanOrEqual(sim.config.walkY + 24);
  });

  it('steers above or below a bin ahead on its line', () => {
    const sim = streetAt(9);
    sim.bins = [{ id: 99, home: 1000, x: 1000, y: sim.config.walkY + 26, fill: 0, carriedBy: null }];
    const p = putPerson(sim, 'passer', { x: 900, y: sim.config.walkY + 20, dir: 1 });
    let farthest = 0;
    for (let i = 0; i < 90; i++) {
      sim.elapsed += 1 / 60;
      sim.walkLane(p, 1 / 60);
      if (Math.abs(p.x - 1000) < 30) farthest = Math.max(farthest, Math.abs(p.y - (sim.config.walkY + 20)));
    }
    expect(farthest).toBeGreaterThan(20);
  });

  it('a passer-by who walks off the street is gone', () => {
    const sim = streetAt(9);
    const p = putPerson(sim, 'passer', { x: sim.viewRight + 1090, y: sim.config.walkY + 20, dir: 1 });
    for (let i = 0; i < 30; i++) sim.walkLane(p, 1 / 60);
    expect(p.state).toBe('gone');
  });
});

describe('following', () => {
  it('a dog keeps 95 px behind its owner and leaves when the owner rides off', () => {
    const sim = streetAt(9);
    const owner = putPerson(sim, 'passer', { x: 1000, dir: 1, state: 'npc' });
    const dog = putPerson(sim, 'animal', { species: 'dog', x: 700, state: 'following', followId: owner.id, stopX: 95 });
    walk(sim, 4);
    // Within 3 px of its spot a follower stops.
    expect(Math.hypot(dog.x - (1000 - 95), dog.y - (owner.y + 12))).toBeLessThanOrEqual(3);
    const bike = putVehicle(sim, 'xemay', { x: owner.x, state: 'parked', speed: 0 });
    Object.assign(owner, { mounted: true, vehicleId: bike.id, state: 'riding' });
    walk(sim, 1 / 60);
    expect(dog.state).toBe('leaving');
  });
});
