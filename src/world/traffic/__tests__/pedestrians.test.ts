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
  // Default street: kerb 1658, far lane 1818, near lane 1968; a lane reaches 110 px to either side.
  it.each<[string, number, Partial<Person>, boolean]>([
    ['on the pavement', 1628, {}, false],
    ['a step off the kerb', 1665, {}, false],
    ['in the road short of the far lane', 1700, {}, false],
    ['at the far lane’s edge', 1708, {}, true],
    ['on the far lane', 1818, {}, true],
    ['on the near lane', 1968, {}, true],
    ['at the near lane’s outer edge', 2078, {}, true],
    ['past the near lane', 2079, {}, false],
    ['waiting to cross on the near lane', 1968, { state: 'crossWait' }, true],
    ['the officer directing on the near lane', 1968, { state: 'directing' }, true],
    ['a dog on the near lane', 1968, { kind: 'animal' }, true],
    ['a rider on the near lane', 1968, { mounted: true }, false],
  ])('someone %s is counted: %s', (_case, y, look, counted) => {
    const sim = streetAt(10);
    const p = putPerson(sim, 'passer', { x: 3000, y, state: 'walking', ...look });
    expect(peopleInLanes(sim).includes(p)).toBe(counted);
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
