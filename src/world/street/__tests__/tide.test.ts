import { describe, expect, it } from 'vitest';
import type { Sim } from '../../index';
import { newWorld, openStall, setHour, STEP } from './sceneFixture';

/** Runs the flood calendar over the mornings of days 2 to `last`; each flood as [start, end] in absolute hours. */
function floodsUntil(sim: Sim, last: number): Array<[number, number]> {
  const floods: Array<[number, number]> = [];
  for (let day = 2; day <= last; day++) {
    sim.day = day;
    sim.clock = 0;
    sim.tideDay();
    const { start, end } = sim.tide;
    if (start !== undefined && end !== undefined && !floods.some(([s]) => s === start)) floods.push([start, end]);
  }
  return floods;
}

/** Puts the clock at the absolute hour (day × 24 + hour). */
function atAbsolute(sim: Sim, hours: number): void {
  sim.day = Math.floor(hours / 24);
  setHour(sim, hours - 24 * sim.day);
}

describe('the flood tide', () => {
  it.each([1, 2, 3, 20260925])('seed %i: the first flood comes on day 3 (8–13 h, until 12–21 h of day 4), the next on day 33', (seed) => {
    const floods = floodsUntil(newWorld(seed), 40);
    expect(floods).toHaveLength(2);
    const [[start, end], [again]] = floods;
    expect(start).toBeGreaterThanOrEqual(3 * 24 + 8);
    expect(start).toBeLessThanOrEqual(3 * 24 + 13);
    expect(end).toBeGreaterThanOrEqual(4 * 24 + 12);
    expect(end).toBeLessThanOrEqual(4 * 24 + 21);
    expect(Math.floor(again / 24)).toBe(33);
  });

  it('rises over 1.5 h and falls over the last 3 h', () => {
    const sim = newWorld(1);
    sim.tide = { next: 3, start: 3 * 24 + 10, end: 4 * 24 + 15 };
    const levels = [3 * 24 + 9, 3 * 24 + 10.75, 3 * 24 + 20, 4 * 24 + 13.5, 4 * 24 + 15].map((h) => {
      atAbsolute(sim, h);
      return sim.tideLv;
    });
    expect(levels.map((l) => Number(l.toFixed(3)))).toEqual([0, 0.5, 1, 0.5, 0]);
  });

  it('closes four lots in five above half its height, by lot and flood, and none below', () => {
    let open = 0;
    let pairs = 0;
    for (let flood = 0; flood < 40; flood++) {
      const sim = newWorld(1);
      const start = 3 * 24 + 8 + flood * 0.13 + flood * 30 * 24;
      sim.tide = { next: 3, start, end: start + 30 };
      atAbsolute(sim, start + 0.6);
      expect(sim.tideLv).toBeLessThan(0.5);
      for (let i = 0; i < 25; i++) expect(sim.tideClosed(i)).toBe(false);
      atAbsolute(sim, start + 6);
      for (let i = 0; i < 25; i++) {
        pairs += 1;
        if (!sim.tideClosed(i)) open += 1;
      }
    }
    expect(open / pairs).toBeGreaterThan(0.16);
    expect(open / pairs).toBeLessThan(0.24);
  });

  it('stops a closed lot from serving', () => {
    const sim = newWorld(1);
    openStall(sim, 0, 'caphe');
    openStall(sim, 1, 'banhmi');
    sim.tide = { next: 3, start: 3 * 24 + 8, end: 4 * 24 + 20 };
    atAbsolute(sim, 3 * 24 + 14);
    for (const i of [0, 1]) expect(sim.slotServing(i)).toBe(!sim.tideClosed(i));
  });

  it.each([
    ['stands high', 3 * 24 + 14, true],
    ['is down', 3 * 24 + 6, false],
  ])('while the water %s the hero waits it out at the flood party: %s', (_name, hour, waits) => {
    const sim = newWorld(1);
    sim.tide = { next: 3, start: 3 * 24 + 8, end: 4 * 24 + 20 };
    atAbsolute(sim, hour);
    expect(sim.tideHero(STEP)).toBe(waits);
  });

  it.each([
    ['a long drizzle', 'dam', 0.42, false],
    ['a thunderstorm', 'giong', 1, true],
  ] as const)('%s rains at %s: it wets the street, and the water stands: %s', (_name, kind, strength, stands) => {
    const sim = newWorld(1);
    setHour(sim, 12);
    Object.assign(sim.weather, { kind, rainAt: 11, rainEnd: 20, rainMax: strength, rain: 0, wet: 0, flood: 0 });
    for (let i = 0; i < 60 / STEP; i++) sim.updateWeather(STEP);
    expect(sim.weather.rain).toBeCloseTo(strength, 2);
    expect(sim.weather.wet).toBeGreaterThan(0.5);
    expect(sim.weather.flood > 0).toBe(stands);
  });

  it('keeps the street wet and flooded at least to the flood’s level, without rain', () => {
    const sim = newWorld(1);
    sim.tide = { next: 3, start: 3 * 24 + 8, end: 3 * 24 + 20 };
    atAbsolute(sim, 3 * 24 + 15);
    Object.assign(sim.weather, { rainAt: -1, rain: 0, wet: 0, flood: 0 });
    sim.updateWeather(STEP);
    expect(sim.weather.flood).toBeGreaterThanOrEqual(sim.tideLv);
    expect(sim.weather.wet).toBeGreaterThanOrEqual(Math.min(1, 1.2 * sim.tideLv));
  });
});
