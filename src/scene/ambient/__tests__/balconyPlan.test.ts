// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { balconies } from '../balcony/balconies';
import { braColors, laundryFor, plan } from '../balcony/balconyPlan';
import { ambientWorld, building, VIEW_LEFT, VIEW_RIGHT } from './ambientWorld';

function balcony(key: string) {
  const found = balconies(ambientWorld(7), VIEW_LEFT, VIEW_RIGHT).find((b) => b.key === key);
  if (!found) throw new Error(`no balcony ${key}`);
  return found;
}

describe('a balcony’s day', () => {
  it('hangs the laundry of "t1-0-0" on day 1 at 6.65 and takes it in at 16.66, six pieces', () => {
    const b = balcony('t1-0-0');
    const p = plan(b, 1, 6);
    expect(p.hangAt).toBeCloseTo(6.65, 10);
    expect(p.collectAt).toBeCloseTo(16.66, 10);
    expect(p.items).toEqual([]);
    expect(laundryFor(b, p.hash)).toHaveLength(6);
  });

  it('is the same plan for the same balcony and day, and another the next day', () => {
    const b = balcony('t1-0-0');
    expect(plan(b, 4, 9)).toEqual(plan(b, 4, 9));
    const [a, next] = [plan(b, 4, 9), plan(b, 5, 9)];
    expect([a.hash, a.hangAt, a.collectAt]).not.toEqual([next.hash, next.hangAt, next.collectAt]);
  });

  it.each([
    ['before the laundry goes out', -1, false],
    ['just after it went out', 0.59, false],
    ['well after it went out', 0.61, true],
  ])('a plan made %s on a washing day starts with the laundry out: %s', (_when, afterHang, out) => {
    const b = balcony('t1-0-0');
    const day = [...Array(40).keys()].find((d) => plan(b, d, 0).wash)!;
    const hangAt = plan(b, day, 0).hangAt;
    const p = plan(b, day, hangAt + afterHang);
    expect(p.hung).toBe(out);
    expect(p.items.length > 0).toBe(out);
  });

  it('spreads the pieces evenly over the line with at most one piece of underwear', () => {
    const b = balcony('t1-0-0');
    for (let h = 0; h < 3000; h += 7) {
      const items = laundryFor(b, h * 2654435761);
      expect(items.filter((i) => i.kind === 'bra' || i.kind === 'undies').length).toBeLessThanOrEqual(1);
      const gaps = items.slice(1).map((item, i) => item.x - items[i].x);
      for (const gap of gaps) expect(gap).toBeCloseTo(gaps[0], 6);
      for (const bra of items.filter((i) => i.kind === 'bra')) expect(braColors).toContain(bra.color);
    }
  });
});

describe('balconies', () => {
  it('are the rail and wall balconies of the houses near the view, on the facade’s own floors', () => {
    const list = balconies(ambientWorld(7), VIEW_LEFT, VIEW_RIGHT);
    expect(list.map((b) => b.key)).toContain('t1-0-0');
    const b = list.find((x) => x.key === 't1-0-0')!;
    expect(b).toMatchObject({ house: 't1-0', left: 1966 + 44, right: 2466 - 44, floor: 850 - 16, railTop: 850 - 98, lineY: 700 });
  });

  it('leave out a house that one of the player’s buildings has grown over', () => {
    const sim = ambientWorld(7);
    building(sim, 2);
    expect(sim.counterX(sim.slots[2])).toBe(2216);
    const keys = balconies(sim, VIEW_LEFT, VIEW_RIGHT).map((b) => b.house);
    expect(keys).not.toContain('t1-0');
    expect(keys).toContain('t1-1');
  });
});
