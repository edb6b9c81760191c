import { describe, expect, it } from 'vitest';
import { budgetRatio } from '../canvas/canvasBudget';
import { ageOf, linkGroups, linkStyle } from '../journalModel';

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

  it.each([
    [640, 900, 2, 2],
    [640, 900, 3, 2],
    [2000, 6000, 2, 1],
    [4000, 30000, 2, 0.5],
  ])('draws a %i × %i canvas at a device ratio of %i at %f', (w, h, dpr, ratio) => {
    expect(budgetRatio(w, h, dpr)).toBeCloseTo(ratio, 5);
  });
});
