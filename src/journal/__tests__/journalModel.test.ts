import { describe, expect, it } from 'vitest';
import { budgetRatio } from '../canvas/canvasBudget';
import { Sim } from '../../world';
import { ageOf, layerGroup, linkGroups, linkStyle } from '../journalModel';
import { familyGroups } from '../view';

describe('the Journal’s reading of the world', () => {
  it.each([
    ['vợ chồng', '#e06d8f', 'heart'],
    ['bị đồn', '#d9544d', 'heart'],
    ['đồng hương', '#8a7a66', null],
    ['nợ tiền', '#d9822b', 'coin'],
    ['giới thiệu', '#4e8b46', 'arrow'],
    ['chị em', '#3f7fb5', null],
    ['bạn cũ', '#8a7a66', null],
  ])('draws a link labelled %s in %s', (label, colour, mark) => {
    expect(linkStyle(label)).toMatchObject({ colour, mark });
  });

  it('gives ages in each group’s range from the id alone', () => {
    for (let id = 1; id < 400; id++) {
      expect(ageOf(id, 'kid')).toBeGreaterThanOrEqual(5);
      expect(ageOf(id, 'kid')).toBeLessThanOrEqual(15);
      expect(ageOf(id, 'elder')).toBeGreaterThanOrEqual(60);
      expect(ageOf(id, 'adult')).toBeLessThanOrEqual(59);
    }
    expect(ageOf(7, 'adult')).toBe(ageOf(7, 'adult'));
  });

  it('groups linked people, largest first', () => {
    const groups = linkGroups([
      { a: 5, b: 6, label: '' },
      { a: 1, b: 2, label: '' },
      { a: 2, b: 3, label: '' },
    ]);
    expect(groups).toEqual([[1, 2, 3], [5, 6]]);
  });

  it('lays a group out by breadth from its best-linked member: the links it reached people by run along the layers, the rest cross', () => {
    const links = [
      { a: 1, b: 2, label: 'vợ chồng' },
      { a: 2, b: 3, label: 'nợ tiền' },
      { a: 2, b: 4, label: 'bạn cũ' },
      { a: 3, b: 4, label: 'hàng xóm' },
      { a: 4, b: 5, label: 'giới thiệu' },
      ...[6, 7, 8, 9, 10].map((b) => ({ a: 1, b, label: 'chị em' })),
    ];
    const { pos, parent, width, height } = layerGroup([1, 2, 3, 4, 5, 6, 7, 8, 9, 10], links);
    expect(pos.get(1)).toEqual({ x: 10, y: 0 });
    expect([...parent]).toEqual([[2, 1], [6, 1], [7, 1], [8, 1], [9, 1], [10, 1], [3, 2], [4, 2], [5, 4]]);
    const along = links.filter((l) => parent.get(l.b) === l.a || parent.get(l.a) === l.b);
    expect(links.filter((l) => !along.includes(l))).toEqual([{ a: 3, b: 4, label: 'hàng xóm' }]);
    // Six in the first layer take two rows of at most five.
    expect([pos.get(10), pos.get(3), pos.get(5)]).toEqual([{ x: 10, y: 236 }, { x: 10, y: 354 }, { x: 10, y: 472 }]);
    expect([width, height]).toEqual([5 * 92 + 20, 5 * 118]);
  });

  it.each([
    [640, 900, 2, 2],
    [640, 900, 3, 2],
    [2000, 6000, 2, 1],
    [4000, 30000, 2, 0.5],
  ])('draws a %i × %i canvas at a device ratio of %i at %f', (w, h, dpr, ratio) => {
    expect(budgetRatio(w, h, dpr)).toBeCloseTo(ratio, 5);
  });

  it('gathers each known person’s household whole, in resident order, the most known first', () => {
    const sim = new Sim(undefined, 20260925);
    const units = new Map<string, number[]>();
    for (const r of sim.residents) {
      const unit = sim.kin.unitOf(r.id);
      if (unit) units.set(unit, [...(units.get(unit) ?? []), r.id]);
    }
    const [one, other] = [...units.values()].filter((ids) => ids.length >= 3).slice(0, 2);
    const known = new Set([one[0], other[1], other[0], other[2]]);
    const groups = familyGroups(sim, known);
    expect(groups.map((g) => [g.members.map((m) => m.id), g.known])).toEqual([
      [other, 3],
      [one, 1],
    ]);
  });
});
