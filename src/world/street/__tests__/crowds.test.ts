import { describe, expect, it } from 'vitest';
import { livelinessAt, type Person, type Sim } from '../../index';
import type { HotspotKind } from '../crowds';
import { newWorld, pinChance, putPerson } from './sceneFixture';

const ROUND = 0.4;
const SPOT = { x: 1000, y: 1360 };

/** A street at noon with a crowd of walkers round x 1000 and a flash there. */
function crowdStreet(level: 0 | 1 | 2, kind: HotspotKind = 'danger', power = 1, seconds = 60): { sim: Sim; key: string; walkers: Person[] } {
  const sim = newWorld(11, { lively: livelinessAt(level), viewLeft: 400, viewRight: 1600 });
  sim.clock = (7 * sim.config.dayLength) / 17;
  const walkers = Array.from({ length: 30 }, (_, i) => putPerson(sim, 'passer', { x: 700 + 20 * i, state: 'walking' }));
  sim.flash(SPOT.x, SPOT.y, kind, 'crash', power, seconds);
  return { sim, key: sim.flashes[0].key, walkers };
}

function watchersOf(sim: Sim, key: string): Person[] {
  return sim.people.filter((p) => p.react?.kind === 'gather' && p.react.hot === key);
}

function rounds(sim: Sim, n: number): void {
  for (let i = 0; i < n; i++) sim.updateCrowds(ROUND);
}

describe('crowds', () => {
  it.each([
    ['no rain', 1, 0, 0, 11],
    ['heavy rain', 1, 1, 0, 2],
    ['heavy rain, one short of the cap', 1, 1, 1, 2],
    ['heavy rain on a busy street', 2, 1, 0, 4],
    ['no rain on a quiet street', 0, 0, 0, 6],
  ] as const)('a crash-sized hotspot in %s holds at most its cap of watchers', (_name, level, rain, already, cap) => {
    const { sim, key, walkers } = crowdStreet(level);
    pinChance(sim);
    sim.weather.rain = rain;
    for (const p of walkers.slice(0, already)) p.react = { kind: 'gather', t: 30, t0: 30, hot: key, x: SPOT.x, y: SPOT.y };
    rounds(sim, 12);
    expect(watchersOf(sim, key)).toHaveLength(cap);
  });

  it('takes at most two new watchers a round', () => {
    const { sim, key } = crowdStreet(1);
    pinChance(sim);
    rounds(sim, 1);
    expect(watchersOf(sim, key)).toHaveLength(2);
  });

  it('lets no kid join a crowd at a danger', () => {
    const { sim, walkers } = crowdStreet(1);
    pinChance(sim);
    for (const p of walkers) p.body = 'kid';
    rounds(sim, 6);
    expect(sim.people.filter((p) => p.react)).toEqual([]);
  });

  it('keeps the watchers of a hotspot inside a tow zone beyond the zone’s edge, and moves standing people out', () => {
    const { sim, walkers } = crowdStreet(1, 'scandal', 0.6);
    sim.flashes = [];
    const cx = SPOT.x;
    sim.tow = { place: 'slot.0', slot: 0, phase: 'haul', t: 0, truck: null, crew: [], owner: -1, items: 1, cx, stock: 0, stockCost: 0, gripe: false, wait: 0 } as unknown as Sim['tow'];
    const chatting = walkers[15];
    chatting.react = { kind: 'meet', t: 5, t0: 5, x: cx };
    for (let i = 0; i < 12; i++) {
      sim.updateWorkZones(ROUND);
      sim.updateCrowds(ROUND);
    }
    const watchers = watchersOf(sim, 'tow');
    expect(watchers.length).toBeGreaterThan(2);
    for (const p of watchers) expect(Math.abs((p.react?.ax ?? cx) - cx)).toBeGreaterThan(430);
    expect(chatting.react).toMatchObject({ kind: 'yield', zone: 'tow' });
    expect(Math.abs((chatting.react?.ax ?? cx) - cx)).toBeGreaterThan(430);
  });

  it('leaves a rumour when a flash expires under its watchers, who then break off within 1 to 2.6 s', () => {
    const { sim, key } = crowdStreet(1, 'odd', 1, 1);
    sim.flashes[0].topic = 'stall';
    pinChance(sim);
    rounds(sim, 2);
    const watchers = watchersOf(sim, key);
    expect(watchers).toHaveLength(4);
    sim.elapsed = 2;
    rounds(sim, 1);
    expect(sim.rumors).toEqual([{ topic: 'stall', day: 1, hour: sim.hour, told: 0 }]);
    for (const p of watchers) {
      expect(p.react?.fled).toBe(true);
      expect(p.react?.t).toBeGreaterThanOrEqual(1);
      expect(p.react?.t).toBeLessThanOrEqual(2.6);
    }
  });

  it('keeps the last ten rumours', () => {
    const sim = newWorld(11, { viewLeft: 400, viewRight: 1600 });
    for (let i = 0; i < 12; i++) sim.rumors.push({ topic: `t${i}`, day: 1, hour: 9, told: 0 });
    sim.prevSpots.set('f1', { topic: 'gust', watchers: 1 });
    sim.updateCrowds(ROUND);
    expect(sim.rumors.map((r) => r.topic)).toEqual(['t3', 't4', 't5', 't6', 't7', 't8', 't9', 't10', 't11', 'gust']);
  });
});
