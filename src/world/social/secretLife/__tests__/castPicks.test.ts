import { describe, expect, it } from 'vitest';
import { generateResidents, type Resident } from '../../../../content';
import { hash01 } from '../../../../shared';
import { CastPicker } from '../castPicks';

const town = generateResidents(['t0-0', 't0-1', 't1-0', 't1-1']);
const grown = (r: Resident) => r.age !== 'kid';
const talker = (r: Resident) => r.female && r.talkative > 0.4;
const nobody = () => false;
const odd = (r: Resident) => r.id % 2 === 1;
const lowId = (r: Resident) => r.id < 900;

/** Picks in order: the key, the steady part and the other part; the same steady part again draws on the same pool. */
const PICKS: Array<[string, (r: Resident) => boolean, ((r: Resident) => boolean) | undefined]> = [
  ['a', grown, undefined],
  ['b', talker, odd],
  ['c', grown, lowId],
  ['d', nobody, undefined],
  ['e', talker, undefined],
  ['f', grown, nobody],
  ['g', talker, lowId],
];

/** The plain pick: every resident not excluded that passes both parts, at the key's hashed index; the pick is excluded. */
function plainPick(excluded: Set<number>, key: string, steady: (r: Resident) => boolean, test = (_r: Resident) => true): number | null {
  const candidates = town.filter((r) => !excluded.has(r.id) && steady(r) && test(r));
  if (candidates.length === 0) return null;
  const chosen = candidates[Math.floor(hash01(key) * candidates.length)].id;
  excluded.add(chosen);
  return chosen;
}

describe('the cast picker', () => {
  it('picks from a kept pool what it picks by testing everyone, with the picks excluded after', () => {
    const excluded = town.slice(0, 40).map((r) => r.id);
    const plain = new Set(excluded);
    const picker = new CastPicker(town, excluded);
    const chosen = PICKS.map(([key, steady, test]) => [plainPick(plain, key, steady, test), picker.pick(key, steady, steady, test)]);
    for (const [a, b] of chosen) expect(b).toBe(a);
    expect(chosen[3][0]).toBeNull();
    expect(chosen[5][0]).toBeNull();
    const ids = chosen.map(([a]) => a).filter((id) => id !== null);
    expect(new Set(ids).size).toBe(ids.length);
    for (const id of ids) expect(excluded.includes(id!)).toBe(false);
    expect([...picker.excluded]).toEqual([...plain]);
  });

  it('leaves out every record of an excluded id, as a scan would', () => {
    const twice = [...town.slice(0, 300), ...town.slice(100, 200)];
    const plain = new Set<number>([150]);
    const picker = new CastPicker(twice, [150]);
    for (const [key, steady, test] of PICKS) {
      const candidates = twice.filter((r) => !plain.has(r.id) && steady(r) && (test?.(r) ?? true));
      const expected = candidates.length === 0 ? null : candidates[Math.floor(hash01(key) * candidates.length)].id;
      if (expected !== null) plain.add(expected);
      expect(picker.pick(key, steady, steady, test)).toBe(expected);
    }
  });

  it('leaves out of a kept pool whoever was excluded since its last pick, by a pick or by hand', () => {
    const plain = new Set<number>();
    const picker = new CastPicker(town, []);
    const byHand = town.filter((r, i) => i % 7 === 3 && grown(r)).map((r) => r.id);
    for (let round = 0; round < 60; round++) {
      const [key, steady, test] = PICKS[round % PICKS.length];
      const id = byHand[round];
      plain.add(id);
      picker.exclude(id);
      picker.exclude(id);
      expect(picker.pick(`${key}${round}`, steady, steady, test)).toBe(plainPick(plain, `${key}${round}`, steady, test));
    }
    expect([...picker.excluded]).toEqual([...plain]);
  });
});
