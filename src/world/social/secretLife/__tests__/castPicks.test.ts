import { describe, expect, it } from 'vitest';
import { generateResidents, type Resident } from '../../../../content';
import { CastPicker } from '../castPicks';

const town = generateResidents(['t0-0', 't0-1', 't1-0', 't1-1']);
const grown = (r: Resident) => r.age !== 'kid';
const talker = (r: Resident) => r.female && r.talkative > 0.4;
const nobody = () => false;

/** Picks in order: the key and the test; the same test twice draws on the same pool. */
const PICKS: Array<[string, (r: Resident) => boolean]> = [
  ['a', grown],
  ['b', talker],
  ['c', grown],
  ['d', nobody],
  ['e', talker],
  ['f', grown],
  ['g', talker],
];

describe('the cast picker', () => {
  it('picks from a kept pool what it picks by testing everyone, with the picks excluded after', () => {
    const excluded = town.slice(0, 40).map((r) => r.id);
    const plain = new CastPicker(town, excluded);
    const steady = new CastPicker(town, excluded);
    const chosen = PICKS.map(([key, test]) => [plain.pick(key, test), steady.pickSteady(key, test, test)]);
    for (const [a, b] of chosen) expect(b).toBe(a);
    expect(chosen[3][0]).toBeNull();
    const ids = chosen.map(([a]) => a).filter((id) => id !== null);
    expect(new Set(ids).size).toBe(ids.length);
    for (const id of ids) expect(excluded.includes(id!)).toBe(false);
    expect([...steady.excluded]).toEqual([...plain.excluded]);
  });

  it('leaves out of a kept pool whoever was excluded since its last pick, by a pick or by hand', () => {
    const plain = new CastPicker(town, []);
    const steady = new CastPicker(town, []);
    const byHand = town.filter((r, i) => i % 7 === 3 && grown(r)).map((r) => r.id);
    for (let round = 0; round < 60; round++) {
      const [key, test] = PICKS[round % PICKS.length];
      const id = byHand[round];
      plain.exclude(id);
      steady.exclude(id);
      steady.exclude(id);
      expect(steady.pickSteady(`${key}${round}`, test, test)).toBe(plain.pick(`${key}${round}`, test));
    }
    expect([...steady.excluded]).toEqual([...plain.excluded]);
  });
});
