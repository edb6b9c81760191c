import { describe, expect, it } from 'vitest';
import type { AgeGroup, Resident } from '../../../../content';
import { Kinship } from '../Kinship';
import { socialWorld } from '../../__tests__/socialFixture';

/** Residents 1, 2, ... of these ages and sexes, all at home in `home`, or in the homes given. */
function household(rows: Array<[AgeGroup, 'f' | 'm', string?]>, home = 't1-0'): Resident[] {
  return rows.map(([age, sex, own], i) => ({
    id: i + 1,
    name: `R${i + 1}`,
    female: sex === 'f',
    age,
    home: own ?? home,
    hair: 'hair',
    shirt: 0,
    talkative: 0.5,
    grumpy: 0.1,
    generous: 0.5,
    friends: [],
  }));
}

describe('a family of elders, a couple and their two children', () => {
  // 1 grandfather, 2 grandmother, 3 the man, 4 the woman, 5 their daughter, 6 their son.
  const kin = new Kinship(
    household([
      ['elder', 'm'],
      ['elder', 'f'],
      ['adult', 'm'],
      ['adult', 'f'],
      ['kid', 'f'],
      ['kid', 'm'],
    ]),
  );
  const child = kin.parentsOf(3).length > 0 ? 3 : 4;
  const inLaw = child === 3 ? 4 : 3;
  const side = child === 3 ? 'nội' : 'ngoại';

  it('marries the elders and the adults, and makes exactly one adult the elders’ child', () => {
    expect([kin.spouseOf(1), kin.spouseOf(3)]).toEqual([2, 4]);
    expect(kin.parentsOf(child)).toEqual([1, 2]);
    expect(kin.parentsOf(inLaw)).toEqual([]);
    expect(kin.parentsOf(5)).toEqual([3, 4]);
  });

  it.each<[number, number, string]>([
    [1, 2, 'vợ'],
    [2, 1, 'chồng'],
    [5, 3, 'ba'],
    [5, 4, 'mẹ'],
    [3, 5, 'con gái'],
    [4, 6, 'con trai'],
    [6, 5, 'chị'],
    [5, 6, 'em trai'],
    [5, 1, `ông ${side}`],
    [6, 2, `bà ${side}`],
    [1, 6, `cháu ${side}`],
    [1, inLaw, child === 3 ? 'con dâu' : 'con rể'],
    [inLaw, 2, `mẹ ${child === 3 ? 'chồng' : 'vợ'}`],
    [inLaw, 1, `cha ${child === 3 ? 'chồng' : 'vợ'}`],
  ])('%d calls %d "%s"', (a, b, word) => {
    expect(kin.term(a, b)).toBe(word);
  });

  it.each<[number, number, string | null]>([
    [3, 6, 'ba – con trai'],
    [6, 3, 'ba – con trai'],
    [3, 4, 'vợ chồng'],
    [5, 6, 'anh chị em'],
    [1, 1, null],
    [1, 99, null],
  ])('pairs %d and %d as %s', (a, b, text) => {
    expect(kin.pair(a, b)).toBe(text);
  });
});

describe('siblings, units and story links', () => {
  it('an elder’s two grown daughters are sisters, and she is their mother', () => {
    const kin = new Kinship(household([['elder', 'f'], ['adult', 'f'], ['adult', 'f']]));
    expect([kin.term(2, 1), kin.term(2, 3), kin.pair(2, 3)]).toEqual(['mẹ', 'em gái', 'chị em gái']);
  });

  it('a household of nine is cut into units: one unit is family, two units only share the house', () => {
    const kin = new Kinship(household(Array.from({ length: 9 }, (): [AgeGroup, 'f'] => ['kid', 'f'])));
    const units = new Set([1, 2, 3, 4, 5, 6, 7, 8, 9].map((id) => kin.unitOf(id)));
    expect(units.size).toBeGreaterThan(1);
    expect(kin.unitOf(1)).toBe('t1-0#0');
    const sameUnit = [2, 3, 4, 5, 6, 7, 8, 9].find((id) => kin.unitOf(id) === kin.unitOf(1))!;
    const otherUnit = [2, 3, 4, 5, 6, 7, 8, 9].find((id) => kin.unitOf(id) !== kin.unitOf(1))!;
    expect([kin.term(1, sameUnit), kin.term(1, otherUnit)]).toEqual(['người nhà', 'ở chung nhà']);
  });

  it('a story that makes b the younger sibling of a makes a older, whatever their ages', () => {
    const kin = new Kinship(household([['kid', 'm', 't1-0'], ['elder', 'f', 't2-0']]));
    expect(kin.older(1, 2)).toBe(false);
    kin.link(1, 2, 'youngerSibling');
    expect([kin.older(1, 2), kin.term(2, 1), kin.term(1, 2)]).toEqual([true, 'anh', 'em gái']);
  });

  it('a story couple leaves their old partners single', () => {
    const kin = new Kinship(household([['adult', 'm', 't1-0'], ['adult', 'f', 't1-0'], ['adult', 'f', 't2-0']]));
    kin.link(1, 3, 'spouse');
    expect([kin.spouseOf(1), kin.spouseOf(3), kin.spouseOf(2)]).toEqual([3, 1, null]);
  });
});

describe('a copy of the plain kinship', () => {
  const residents = socialWorld().residents;
  const plain = new Kinship(residents);
  // A sibling link on someone without parents adds to the recorded siblings' sets.
  const orphan = residents.find((r) => r.id > 30 && plain.parentsOf(r.id).length === 0)!.id;
  const links: Array<[number, number, string]> = [
    [orphan, 2, 'olderSibling'],
    [3, 40, 'spouse'],
    [5, 61, 'youngerSibling'],
    [8, 90, 'child'],
    [12, 7, 'grandchild'],
    [20, 21, 'olderSibling'],
  ];
  /** Every pair's relation among the first residents and the linked ones. */
  const relations = (kin: Kinship): string[] => {
    const ids = [...new Set([...Array.from({ length: 120 }, (_, i) => i + 1), ...links.flat().filter((x) => typeof x === 'number')])];
    return ids.flatMap((a) => ids.map((b) => `${kin.term(a, b)}|${kin.pair(a, b)}|${kin.older(a, b)}`));
  };

  it('links to the same relations as a fresh build, and leaves the plain one as built', () => {
    const before = relations(plain);
    const fresh = new Kinship(residents);
    const copy = new Kinship(residents, plain);
    for (const [a, b, kind] of links) {
      fresh.link(a, b, kind);
      copy.link(a, b, kind);
    }
    expect(relations(copy)).toEqual(relations(fresh));
    expect(relations(copy)).not.toEqual(before);
    expect(relations(plain)).toEqual(before);
  });

  it('has siblings exactly where the list of siblings is not empty, before and after links', () => {
    const copy = new Kinship(residents, plain);
    for (const [a, b, kind] of links) copy.link(a, b, kind);
    for (const kin of [plain, copy]) {
      const listed = residents.filter((r) => kin.siblingsOf(r.id).length > 0).map((r) => r.id);
      expect(residents.filter((r) => kin.hasSiblings(r.id)).map((r) => r.id)).toEqual(listed);
      expect(listed.length).toBeGreaterThan(0);
    }
  });
});

describe('facts about people and houses', () => {
  const sim = socialWorld();

  it('gives an alley address to someone of household a25', () => {
    const id = [...sim.baseKin.household].find(([, key]) => key === 'a25')![0];
    expect(sim.addressOf(id)).toBe('hẻm 2 · số 5');
  });

  it.each([
    ['a resident with a home', () => sim.residents.find((r) => r.home === 't1-0')!.id, 'nhà số 8'],
    ['the building owner', () => 9001, 'ngoài phường'],
    ['nobody', () => 0, ''],
  ])('gives %s the address "%s"', (_name, id, address) => {
    expect(sim.addressOf(id())).toBe(address);
  });

  it('finds a person on the street near a house, and someone away at home', () => {
    const r = sim.residents.find((x) => x.home === null)!;
    expect(sim.whereIs(r.id)).toEqual({ text: `Ở ${sim.addressOf(r.id)}`, x: null });
    const house = sim.houses(2000, 4000)[0];
    sim.people.push(sim.newPerson('passer', null, { shirt: 0, pants: 0, head: 'cap', accent: 0, top: 'tee' }, house.x + 10, 1470, 1));
    sim.people[sim.people.length - 1].rid = r.id;
    expect(sim.whereIs(r.id)).toEqual({ text: `Ngoài phố · gần nhà số ${house.no}`, x: house.x + 10 });
  });

  it('reads traits from the resident’s numbers, "hiền" when none applies', () => {
    const r = sim.residents[0];
    Object.assign(r, { talkative: 0.7, grumpy: 0.5, generous: 0.1 });
    expect(sim.traitsOf(r.id)).toBe('nói nhiều, khó tính, kỹ tiền');
    Object.assign(r, { talkative: 0.5, grumpy: 0.1, generous: 0.5 });
    expect(sim.traitsOf(r.id)).toBe('hiền');
  });

  it('falls back to the lot’s index + 1 for a lot with no house within 700 px', () => {
    const lot = sim.slots[0];
    expect(sim.houseNoOfSlot(0)).toBe(sim.slotHouse(0)?.no ?? 1);
    lot.x = -5000;
    expect([sim.slotHouse(0), sim.houseNoOfSlot(0)]).toEqual([null, 1]);
  });
});

describe('family of a resident', () => {
  it('lists the unit and close kin, without the person', () => {
    const sim = socialWorld();
    const kin = sim.kin;
    const parent = sim.residents.find((r) => kin.childrenOf(r.id).length > 0)!;
    const family = sim.familyOf(parent.id).map((r) => r.id);
    expect(family).not.toContain(parent.id);
    expect(family).toEqual(expect.arrayContaining(kin.childrenOf(parent.id)));
  });
});
