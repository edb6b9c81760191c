import { describe, expect, it } from 'vitest';
import {
  callName,
  castById,
  coreCast,
  generateResidents,
  pairKey,
  RESIDENT_COUNT,
} from '../../index';
import type { Resident } from '../Resident';

// The street's house keys: the corner and the two lots of every ordinary block.
const houseKeys = ['c'];
for (let block = 0; block < 14; block++) {
  if (![3, 6, 9, 10, 12].includes(block)) houseKeys.push(`t${block}-0`, `t${block}-1`);
}

const street = generateResidents(houseKeys);

describe('generateResidents', () => {
  it('makes 2500 residents, entry i holding id i + 1', () => {
    expect(street).toHaveLength(RESIDENT_COUNT);
    expect(street.every((r, i) => r.id === i + 1)).toBe(true);
  });

  // Expected records were computed independently from the draw order.
  it('draws the first residents exactly', () => {
    expect(street[0]).toEqual({
      id: 1, name: 'Hậu', female: false, age: 'adult', home: null, hair: 'curly', shirt: 0xc9d6ea,
      talkative: 0.7579752586316317, grumpy: 0.0006229308380468192, generous: 0.25841747410595417,
      friends: [1764, 475, 519, 1079, 1999],
    });
    expect(street[1]).toMatchObject({ name: 'Thu', female: true, hair: 'curly', shirt: 0xffffff, friends: [405, 1216, 2047] });
    expect(street[2]).toMatchObject({ name: 'Huy', hair: 'hairNeat', shirt: 0xf2b8a2, friends: [1273, 2456] });
    expect(street[2499]).toMatchObject({ name: 'Hoàng', hair: 'cap', friends: [383, 1088, 1009] });
    expect(street[19]).toMatchObject({
      home: 't5-1',
      friends: [81, 297, 426, 657, 1417, 1554, 1695, 1752, 1826, 1865],
    });
    expect(street.filter((r) => r.home !== null)).toHaveLength(334);
  });

  it('gives the same list on every call, and a different seed another', () => {
    expect(generateResidents(houseKeys)).toEqual(street);
    expect(generateResidents(houseKeys, 20260926)).toEqual(street);
    expect(generateResidents(houseKeys, 1)[0]).not.toEqual(street[0]);
  });

  it('skips the home draw without house keys, which shifts every later draw', () => {
    const homeless = generateResidents([]);
    expect(homeless.every((r) => r.home === null)).toBe(true);
    expect(homeless[0]).toMatchObject({ name: 'Duy', hair: 'curly', shirt: 0x9ad0c2, friends: [2382, 2027] });
    expect(homeless[1]).toMatchObject({ name: 'Vũ', friends: [1970, 2226, 1296] });
  });

  it('keeps friends to housemates first and others of the same age group, at most 10, never oneself', () => {
    const byId = new Map<number, Resident>(street.map((r) => [r.id, r]));
    const households = new Map<string, number[]>();
    for (const r of street) if (r.home !== null) households.set(r.home, [...(households.get(r.home) ?? []), r.id]);
    const faults: string[] = [];
    for (const resident of street) {
      const { friends } = resident;
      const housemates = (resident.home === null ? [] : households.get(resident.home)!).filter((id) => id !== resident.id);
      if (friends.length > 10) faults.push(`${resident.id}: ${friends.length} friends`);
      if (friends.includes(resident.id)) faults.push(`${resident.id}: own id`);
      if (new Set(friends).size !== friends.length) faults.push(`${resident.id}: duplicates`);
      if (friends.slice(0, housemates.length).join() !== housemates.slice(0, 10).join()) {
        faults.push(`${resident.id}: housemates not first`);
      }
      for (const id of friends) {
        const friend = byId.get(id)!;
        if (friend.age !== resident.age && !housemates.includes(id)) faults.push(`${resident.id}: stranger ${id}`);
      }
    }
    expect(faults).toEqual([]);
    expect(street.some((r) => r.friends.length === 10)).toBe(true);
  });

  it('draws traits in [0, 1) and hair from the list of the age and sex', () => {
    const elderWomen = new Set(street.filter((r) => r.age === 'elder' && r.female).map((r) => r.hair));
    expect(elderWomen).toEqual(new Set(['bun', 'hairLong']));
    const traits = street.flatMap((r) => [r.talkative, r.grumpy, r.generous]);
    expect(traits.every((t) => t >= 0 && t < 1)).toBe(true);
  });
});

describe('address forms and the cast', () => {
  const person = (female: boolean, age: Resident['age'], name: string) => ({ female, age, name });
  it.each([
    [person(true, 'elder', 'Lan'), 'bà Lan'],
    [person(false, 'elder', 'Sơn'), 'ông Sơn'],
    [person(false, 'kid', 'Nam'), 'bé Nam'],
    [person(true, 'kid', 'Vy'), 'bé Vy'],
    [person(true, 'adult', 'Mai'), 'chị Mai'],
    [person(false, 'adult', 'Tú'), 'anh Tú'],
  ])('callName %o is %s', (resident, call) => {
    expect(callName(resident)).toBe(call);
  });

  it('calls the core cast by their own names', () => {
    expect(coreCast.map((c) => [c.id, callName(c)])).toEqual([
      [9001, 'chú Tư'],
      [9003, 'cô Hạnh'],
      [9004, 'chị Hai'],
      [9005, 'anh Tín'],
      [9002, 'anh Tavin'],
    ]);
    expect(coreCast.every((c) => c.home === null)).toBe(true);
  });

  it('finds a cast member by id, or null', () => {
    expect(castById(9002)?.name).toBe('Tavinor');
    expect(castById(9001)?.friends).toEqual([9002]);
    expect(castById(9006)).toBeNull();
    expect(castById(1)).toBeNull();
  });

  it.each([
    [12, 7, '7-12'],
    [7, 12, '7-12'],
    [9, 10, '9-10'],
    [100, 99, '99-100'],
  ])('pairKey(%d, %d) is %s', (a, b, key) => {
    expect(pairKey(a, b)).toBe(key);
  });
});
