import { describe, expect, it } from 'vitest';
import { Sim, type Person } from '../../index';

/** Records that carry only what the lookup reads; `tag` tells copies of one id apart. */
function rec(id: number, tag = ''): Person {
  return { id, tag } as unknown as Person;
}

type Change = (people: Person[], sim: Sim) => void;

/** What a scan from the front finds: the first record with the id. */
function scan(people: readonly Person[], id: number): Person | undefined {
  return people.find((p) => p.id === id);
}

describe('the person lookup', () => {
  const cases: [string, Change][] = [
    ['pushes onto the read list', (people) => people.push(rec(4), rec(5))],
    ['a pushed copy of an id already there', (people) => people.push(rec(2, 'copy'))],
    ['a removal with two pushes', (people) => (people.splice(1, 1), people.push(rec(7), rec(8)))],
    ['the last record removed, two pushed', (people) => (people.pop(), people.push(rec(3, 'new'), rec(9)))],
    ['a new list', (_, sim) => (sim.people = [rec(3, 'other'), rec(1, 'other')])],
    ['an emptied list refilled', (people) => (people.length = 0, people.push(rec(2, 'again')))],
  ];

  it.each(cases)('finds what a scan finds after %s', (_, change) => {
    const sim = new Sim(undefined, 1);
    sim.people = [rec(1), rec(2), rec(3), rec(2, 'later')];
    for (const id of [1, 2, 3]) expect(sim.personById(id)).toBe(scan(sim.people, id));
    change(sim.people, sim);
    for (const id of [1, 2, 3, 4, 5, 7, 8, 9]) expect(sim.personById(id)).toBe(scan(sim.people, id));
  });
});
