// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import '..';
import { actsFor } from '../registry';

const counts: Array<[string, number]> = [
  ['veso', 37],
  ['cavien', 40],
  ['bapxao', 39],
  ['banhtrangtron', 40],
  ['banhmi', 40],
  ['caphe', 40],
  ['nuocmia', 39],
  ['che', 36],
  ['xoi', 39],
  ['comtron', 37],
  ['comtam', 10],
  ['phobo', 10],
];

describe('registered kinds', () => {
  it.each(counts)('%s has %i acts with unique ids under its kind', (kind, n) => {
    const ids = actsFor(kind).map((act) => act.id);
    expect(ids).toHaveLength(n);
    expect(new Set(ids).size).toBe(n);
    for (const id of ids) expect(id.startsWith(`${kind}.`)).toBe(true);
  });

  it('gives every act a caption, a run of 3 to 6.4 s and a sane weight, hours and tier', () => {
    for (const [kind] of counts) {
      for (const act of actsFor(kind)) {
        expect(act.name.length, act.id).toBeGreaterThan(0);
        expect(act.dur, act.id).toBeGreaterThanOrEqual(3);
        expect(act.dur, act.id).toBeLessThanOrEqual(6.4);
        if (act.weight !== undefined) expect([act.id, act.weight >= 0.7 && act.weight <= 2.4]).toEqual([act.id, true]);
        if (act.hours) expect(act.hours[0] < act.hours[1], act.id).toBe(true);
        if (act.minTier !== undefined) expect([2, 3].includes(act.minTier), act.id).toBe(true);
      }
    }
  });
});
