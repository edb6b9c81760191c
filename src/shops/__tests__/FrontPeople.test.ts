import { describe, expect, it } from 'vitest';
import type { Person, Sim } from '../../world';
import { FrontPeople } from '../front/FrontPeople';

const person = (id: number, state: string, fields: Partial<Person> = {}) => ({ id, state, doorX: null, ...fields }) as unknown as Person;

describe("the shop fronts' one look at the street's people", () => {
  it.each([
    ['walking', true],
    ['shopping', true],
    ['entering', false],
    ['gone', false],
  ])('counts a keeper who is %s as out: %s', (state, out) => {
    const people = new FrontPeople().gather({ people: [person(1, state, { neighborKey: 'h3' })] } as unknown as Sim);
    expect(people.keepersOut.has('h3')).toBe(out);
  });

  it('finds the first shopper within 2 px of a door, and nobody else', () => {
    const sim = {
      people: [
        person(1, 'walking', { doorX: 500 }),
        person(2, 'shopping'),
        person(3, 'shopping', { doorX: 502 }),
        person(4, 'shopping', { doorX: 499 }),
        person(5, 'shopping', { doorX: 900 }),
      ],
    } as unknown as Sim;
    const people = new FrontPeople().gather(sim);
    expect([500, 503, 898, 700].map((door) => people.shopperAt(door)?.id ?? null)).toEqual([3, 3, 5, null]);
    sim.people.length = 0;
    expect(people.gather(sim).shopperAt(500)).toBeNull();
  });
});
