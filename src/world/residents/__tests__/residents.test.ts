import { describe, expect, it } from 'vitest';
import { castById, coreCast } from '../../../content';
import { talkWorld, walker, residentsWhere } from '../../talk/__tests__/talkFixture';

describe('resident lookups', () => {
  const sim = talkWorld();

  it.each([
    [0, null],
    [-3, null],
    [2.5, null],
    [2951, null],
  ])('resident %d is %s', (id, expected) => {
    expect(sim.resident(id)).toBe(expected);
  });

  it('ids 1 to 2500 are the generated residents, 2501 to 2950 the circle people and the core cast lies above 9000', () => {
    expect(sim.residents).toHaveLength(2500);
    expect(sim.resident(1)).toBe(sim.residents[0]);
    expect(sim.resident(2500)).toBe(sim.residents[2499]);
    expect(sim.resident(2501)).toBe(sim.circles.people[0]);
    expect(sim.resident(2950)?.id).toBe(2950);
    const cast = coreCast[0];
    expect(sim.resident(cast.id)).toBe(castById(cast.id));
  });

  it('the residents at a house are those whose home it is', () => {
    const home = sim.residents.find((r) => r.home?.startsWith('t'))!.home!;
    const house = sim.houses(0, 20000).find((h) => h.key === home)!;
    expect(sim.residentsAtX(house.x + 10)).toEqual(sim.residentsOf(home));
    expect(sim.residentsOf(home).every((r) => r.home === home)).toBe(true);
  });

  it('lists every home\'s residents in the town\'s order, a fresh list each time', () => {
    const homes = new Set(sim.residents.map((r) => r.home).filter((h) => h !== null));
    for (const home of homes) expect(sim.residentsOf(home!)).toEqual(sim.residents.filter((r) => r.home === home));
    expect(sim.residentsOf('nowhere')).toEqual([]);
    const home = [...homes][0]!;
    sim.residentsOf(home).length = 0;
    expect(sim.residentsOf(home).length).toBeGreaterThan(0);
  });
});

describe('identities on the street', () => {
  it('a person from a house takes the identity of one of its residents of the same age', () => {
    const sim = talkWorld(8);
    const r = residentsWhere(sim, (x) => x.home !== null && x.age === 'adult', 1)[0];
    const p = walker(sim, 600, null);
    sim.people.pop();
    sim.assignResident(p, r.home!);
    const taken = sim.resident(p.rid!)!;
    expect([taken.home, taken.age]).toEqual([r.home, 'adult']);
    expect([p.name, p.female]).toEqual([taken.name, taken.female]);
  });

  it('nobody takes the identity of someone already out on the street', () => {
    const sim = talkWorld(9);
    const kids = sim.residents.filter((r) => r.age === 'kid');
    for (const r of kids.slice(1)) walker(sim, 600, r).body = 'kid';
    const out = new Set(sim.people.map((p) => p.rid));
    const p = walker(sim, 700, null);
    p.body = 'kid';
    sim.people.pop();
    for (let i = 0; i < 30; i++) {
      sim.reassign(p);
      expect(out.has(p.rid)).toBe(false);
    }
  });

  it('a helmet stays on; the resident’s hair goes under no hat', () => {
    const sim = talkWorld();
    const [r] = residentsWhere(sim, (x) => x.hair !== 'helmet', 1);
    const rider = walker(sim, 600, null);
    rider.look.head = 'helmet';
    sim.applyResident(rider, r);
    const bare = walker(sim, 700, r);
    expect([rider.look.head, bare.look.head]).toEqual(['helmet', r.hair]);
    expect(sim.memOf(r.id).lastDay).toBe(sim.day);
  });
});

describe('town memory', () => {
  it('keeps the last six events of a resident; a seventh drops the oldest', () => {
    const sim = talkWorld();
    const [r] = residentsWhere(sim, () => true, 1);
    const p = walker(sim, 600, r);
    for (let i = 1; i <= 7; i++) sim.remember(p, 'won', `giải ${i}`);
    expect(sim.memOf(r.id).ev.map((e) => e[2])).toEqual(['giải 2', 'giải 3', 'giải 4', 'giải 5', 'giải 6', 'giải 7']);
    const stranger = walker(sim, 700, null);
    sim.remember(stranger, 'won');
    expect(sim.townMem.mem.size).toBe(1);
  });

  it('a meal counts, and names the favourite dish and the stall', () => {
    const sim = talkWorld();
    const [r] = residentsWhere(sim, () => true, 1);
    const p = walker(sim, 600, r);
    sim.slots[0].stallId = 'banhmi';
    sim.rememberMeal(p, sim.slots[0], 'banhmi.thit', 'Bánh mì thịt nướng');
    expect(sim.memOf(r.id)).toMatchObject({
      fam: 1,
      fav: 'banhmi.thit',
      favShop: 'Bánh mì',
      ev: [['ate', 1, 'Bánh mì thịt nướng']],
    });
  });

  it('the save keeps the 600 memories seen last and the 1500 strongest bonds', () => {
    const sim = talkWorld();
    for (let id = 1; id <= 700; id++) sim.townMem.mem.set(id, { fam: 0, lastDay: id % 100, ev: [] });
    for (let i = 0; i < 1600; i++) sim.townMem.bonds.set(`${i}-${i + 1}`, i % 40);
    const { mem, bonds } = sim.trimmedTownMem();
    expect(Object.keys(mem)).toHaveLength(600);
    expect(Math.min(...Object.values(mem).map((m) => m.lastDay))).toBe(14);
    expect(Object.keys(bonds)).toHaveLength(1500);
    expect(Math.min(...Object.values(bonds))).toBeGreaterThanOrEqual(2);
  });
});
