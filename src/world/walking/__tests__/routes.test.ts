import { describe, expect, it } from 'vitest';
import { putPerson, streetAt } from '../../streetLife/__tests__/streetFixture';
import type { PersonKind, Sim } from '../../index';

/** Asks for the next step every 1/60 s for that long while the walker cannot move. */
function standStill(sim: Sim, p: Parameters<Sim['routeStep']>[0], x: number, y: number, seconds: number): void {
  for (let t = 0; t < seconds; t += 1 / 60) {
    sim.elapsed += 1 / 60;
    sim.routeStep(p, x, y);
  }
}

describe('routes', () => {
  it.each([
    [12, true],
    [13, false],
  ])('a goal moved by %i px keeps the old route: %s', (dx, kept) => {
    const sim = streetAt(10);
    const p = putPerson(sim, 'passer', { x: 1000, y: 1400 });
    sim.routeStep(p, 1300, 1400);
    const first = p.route;
    sim.elapsed += 0.1;
    sim.routeStep(p, 1300 + dx, 1400);
    expect(p.route === first).toBe(kept);
  });

  it('replans every second while the walker makes headway', () => {
    const sim = streetAt(10);
    const p = putPerson(sim, 'passer', { x: 1000, y: 1400 });
    for (let i = 0; i < 150; i++) {
      sim.elapsed += 1 / 60;
      sim.walkTo(p, 1800, 1400, 1 / 60);
    }
    expect(p.route?.stuck).toBe(0);
    expect(sim.elapsed - (p.route?.at ?? 0)).toBeLessThanOrEqual(1);
    expect(p.mover).toBe('A*');
  });

  it('a walker that makes no headway climbs the ladder: wider search, a back-off, detours, and gives up', () => {
    const sim = streetAt(10);
    sim.slots[0].stallId = 'xoi';
    const p = putPerson(sim, 'stall', { x: 1000, y: 1400, slotIndex: 0, state: 'toStall' });
    const seen: number[] = [];
    for (let i = 0; i < 40 && p.state === 'toStall'; i++) {
      standStill(sim, p, 1300, 1400, 0.8);
      const k = p.route?.stuck ?? 0;
      if (seen.at(-1) !== k) seen.push(k);
    }
    expect(seen.slice(0, 5)).toEqual([0, 1, 2, 3, 4]);
    expect(p.state).toBe('leaving');
    expect(p.exitX).toBeLessThan(p.x);
    expect(sim.slotStats(0).lost).toBe(1);
  });

  it('stands still during the back-off and heads for a point beside the goal from the third time on', () => {
    const sim = streetAt(10);
    const p = putPerson(sim, 'passer', { x: 1000, y: 1400 });
    while ((p.route?.stuck ?? 0) < 2) standStill(sim, p, 1300, 1400, 0.1);
    expect(p.route?.waitUntil).toBeGreaterThan(sim.elapsed);
    expect(sim.routeStep(p, 1300, 1400)).toEqual({ x: 1000, y: 1400 });
    while ((p.route?.stuck ?? 0) < 3) standStill(sim, p, 1300, 1400, 0.1);
    expect(p.route?.alt).toEqual({ x: 1300 + [60, -60, 0, 110, -110, 0][2], y: 1400 + [0, 0, 40, 20, 20, 80][2] });
  });

  it('a leaving walker that gives up turns round and leaves by the other side', () => {
    const sim = streetAt(10);
    const p = putPerson(sim, 'passer', { x: 1000, y: 1400, state: 'leaving', exitX: 3000 });
    standStill(sim, p, 1300, 1400, 12);
    expect(p.state).toBe('leaving');
    expect(p.exitX).toBeLessThan(p.x);
  });

  it('headway after being stuck clears the count', () => {
    const sim = streetAt(10);
    const p = putPerson(sim, 'passer', { x: 1000, y: 1400 });
    while ((p.route?.stuck ?? 0) < 1) standStill(sim, p, 1300, 1400, 0.1);
    for (let i = 0; i < 30; i++) {
      sim.elapsed += 1 / 60;
      sim.walkTo(p, 1300, 1400, 1 / 60);
    }
    expect(p.route?.stuck).toBe(0);
  });
});

describe('walk modes', () => {
  it.each<[string, PersonKind, number, number, number, number, string]>([
    ['out of a doorway first', 'resident', 1100, 1120, 1300, 1400, 'ra cửa'],
    ['on the sidewalk by route', 'passer', 1000, 1400, 1300, 1400, 'A*'],
    ['an animal straight off the sidewalk', 'animal', 1000, 1400, 1300, 1900, 'thẳng (thú)'],
    ['a person around the counters off the sidewalk', 'passer', 1000, 1400, 1300, 1900, 'vòng đầu quầy'],
  ])('%s', (_what, kind, x, y, tx, ty, label) => {
    const sim = streetAt(10);
    const p = putPerson(sim, kind, { x, y });
    sim.walkTo(p, tx, ty, 1 / 60);
    expect(p.mover).toBe(label);
  });

  it('a walker snaps onto its target within one step and reports arrival', () => {
    const sim = streetAt(10);
    const p = putPerson(sim, 'passer', { x: 1000, y: 1400 });
    expect(sim.walkTo(p, 1002, 1400, 1 / 60)).toBe(true);
    expect([p.x, p.y]).toEqual([1002, 1400]);
  });
});
