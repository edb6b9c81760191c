import { describe, expect, it } from 'vitest';
import { livelinessAt } from '../../index';
import { newWorld, setHour, STEP } from '../../__tests__';

describe('crowd density', () => {
  it.each([
    [5, 0.45],
    [5.5, 0.65],
    [12, 1],
    [18.49, 1],
    [19.25, 0.775],
    [20, 0.55],
    [21, 0.2],
  ])('at %s h the street is %s full', (h, expected) => {
    const sim = newWorld();
    setHour(sim, h);
    expect(sim.baseCrowd()).toBeCloseTo(expected, 6);
  });

  it('is 1 in the demo world and 0.18 in the summary', () => {
    const sim = newWorld();
    sim.phase = 'summary';
    expect(sim.baseCrowd()).toBe(0.18);
    sim.demo = true;
    expect(sim.baseCrowd()).toBe(1);
  });
});

interface DayCount {
  passersByHour: number[];
  peakVendors: number;
  peakRoaming: number;
}

/** Steps one seeded day with the view on the first lots and counts who comes. */
function countDay(level: 0 | 1 | 2, seed: number): DayCount {
  const lively = livelinessAt(level);
  const sim = newWorld(seed, { lively, viewLeft: 400, viewRight: 1480 });
  const seen = new Set<number>();
  const count: DayCount = { passersByHour: new Array(23).fill(0), peakVendors: 0, peakRoaming: 0 };
  // The stray dogs' scene brings its own pair, beside the animals the street spawns to roam it.
  const sceneDogs = new Set<number>();
  while (sim.phase === 'open') {
    sim.update(STEP);
    if (sim.dogPair) for (const id of [sim.dogPair.a, sim.dogPair.b]) sceneDogs.add(id);
    for (const p of sim.people) {
      if (seen.has(p.id)) continue;
      seen.add(p.id);
      if (p.kind === 'passer' && !p.vendor && p.followId === null) count.passersByHour[Math.floor(sim.hour)] += 1;
    }
    const live = sim.people.filter((p) => p.state !== 'gone');
    count.peakVendors = Math.max(count.peakVendors, live.filter((p) => p.vendor).length);
    // Pets whose owner left walk off the street too; they do not roam it.
    const roaming = live.filter(
      (p) =>
        p.state !== 'leaving' && !sceneDogs.has(p.id) && (p.species === 'cat' || (p.species === 'dog' && p.followId === null)),
    );
    count.peakRoaming = Math.max(count.peakRoaming, roaming.length);
  }
  return count;
}

describe('a seeded day of spawns', () => {
  const quiet = countDay(0, 11);
  const lively = countDay(2, 11);

  it('brings passers-by all day, most of them before the evening thins the street', () => {
    const day = quiet.passersByHour.slice(7, 18).reduce((a, b) => a + b, 0) / 11;
    const night = quiet.passersByHour.slice(20, 22).reduce((a, b) => a + b, 0) / 2;
    expect(day).toBeGreaterThan(0);
    expect(night).toBeLessThan(day);
  });

  it.each([
    ['quiet', 0],
    ['lively', 2],
  ])('keeps the vendors and the roaming animals within 1 + the level (%s)', (_name, level) => {
    const count = level === 0 ? quiet : lively;
    expect(count.peakVendors).toBeLessThanOrEqual(1 + level);
    expect(count.peakRoaming).toBeLessThanOrEqual(1 + level);
    expect(count.peakVendors).toBeGreaterThanOrEqual(1);
  });

  it('a lively street holds more vendors and animals at once than a quiet one', () => {
    expect(lively.peakVendors + lively.peakRoaming).toBeGreaterThan(quiet.peakVendors + quiet.peakRoaming);
  });
});
