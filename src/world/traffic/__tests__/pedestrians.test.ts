import { describe, expect, it } from 'vitest';
import { putPerson, putVehicle, streetAt } from '../../streetLife/__tests__/streetFixture';
import type { Person, Sim } from '../../index';
import { laneStop, peopleInLanes, zebraNear, zebraStop } from '../pedestrians';

const looks: Array<Partial<Person>> = [
  { state: 'walking' },
  { state: 'crossWait' },
  { state: 'directing' },
  { state: 'gone' },
  { state: 'walking', mounted: true },
  { state: 'walking', kind: 'animal' },
  { state: 'walking', cast: 'scene' },
];

/** People from the shop fronts down past the near lane, across the zebra and beside it, in every look. */
function crowdedRoad(): Sim {
  const sim = streetAt(10);
  const [from, to] = sim.config.zebra;
  const xs = [from - 400, from - 21, (from + to) / 2, to + 20, to + 300];
  let n = 0;
  for (let y = sim.config.curbY - 30; y <= sim.config.laneNearY + 200; y += 9) {
    for (const x of xs) putPerson(sim, 'passer', { x, y, ...looks[n++ % looks.length] });
  }
  return sim;
}

describe('the people in the lanes', () => {
  it('leave out only riders and people outside both lanes', () => {
    const sim = crowdedRoad();
    const { curbY, laneNearY, laneFarY } = sim.config;
    const inLanes = new Set(peopleInLanes(sim));
    for (const p of sim.people) {
      const inALane = p.y >= curbY + 10 && (Math.abs(p.y - laneNearY) <= 110 || Math.abs(p.y - laneFarY) <= 110);
      expect(inLanes.has(p)).toBe(inALane && !p.mounted);
    }
  });

  it('give every vehicle the stops that all people give it', () => {
    const sim = crowdedRoad();
    const walkers = peopleInLanes(sim);
    const [from, to] = sim.config.zebra;
    const stops = { lane: 0, zebra: 0 };
    for (const dir of [1, -1] as const) {
      const lane = dir === 1 ? sim.config.laneNearY : sim.config.laneFarY;
      for (const x of [from - 900, from - 200, from, (from + to) / 2, to + 100, to + 900]) {
        for (const lat of [0, 70]) {
          const v = putVehicle(sim, 'oto', { dir, x, lat });
          const near = zebraNear(sim.config, dir);
          for (const onZebra of [false, true]) {
            const stop = laneStop(sim, v, lane, onZebra, walkers);
            expect(stop).toBe(laneStop(sim, v, lane, onZebra, sim.people));
            if (stop !== null) stops.lane++;
          }
          const stop = zebraStop(sim, v, lane, near, walkers);
          expect(stop).toBe(zebraStop(sim, v, lane, near, sim.people));
          if (stop !== null) stops.zebra++;
        }
      }
    }
    expect(stops.lane).toBeGreaterThan(0);
    expect(stops.zebra).toBeGreaterThan(0);
  });
});
