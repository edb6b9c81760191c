import { describe, expect, it } from 'vitest';
import type { CustomerKind, Dish, GoodsDef, GrowthTier, Quest, StallDef, Topping, VehicleDef } from '../records';
import { Registry } from '../Registry';
import { validateContent, type ContentSet } from '../validateContent';
import '../index';

const registry = <T extends { id: string }>(what: string, rows: T[]) => {
  const r = new Registry<T>(what);
  rows.forEach((row) => r.add(row));
  return r;
};

const dish = (over: Partial<Dish> = {}): Dish => ({
  id: 'a.mon', name: 'Món', price: 10, vessel: 'cup', base: 0, toppings: ['da'], ...over,
});

const stall = (over: Partial<StallDef> = {}): StallDef => ({
  id: 'a', name: 'Quầy A', short: 'A', awning: 0, body: 0, baseCost: 50, order: 1, dishes: [dish()], ...over,
});

const tier = (n: number): GrowthTier => ({
  tier: n, name: `Nấc ${n}`, art: 'cart', cost: 0, demand: 1, capacity: 0, maxStaff: 1, stockCap: 10, perk: '',
});

const goods = (over: Partial<GoodsDef> = {}): GoodsDef =>
  ({ id: 'veso', supplier: { name: 'Đại lý', vehicle: 'xe', look: {} }, ...over }) as GoodsDef;

const customer = (over: Partial<CustomerKind> = {}): CustomerKind =>
  ({ id: 'khach', vehicle: 'bo', ...over }) as CustomerKind;

/** A small content set that passes; each case breaks one thing. */
function content(over: Partial<ContentSet> = {}): ContentSet {
  return {
    stalls: registry<StallDef>('quầy', [stall()]),
    toppings: registry<Topping>('topping', [{ id: 'da', name: 'Đá', color: 0, shape: 'cubes', verb: 'Thêm' }]),
    tiers: [tier(1), tier(2)],
    goods: registry<GoodsDef>('hàng rong', [goods()]),
    vehicles: registry<VehicleDef>('phương tiện', [
      { id: 'xe', name: 'Xe', speed: 1, parkOffset: 0, shape: 'bike', color: 0 },
      { id: 'bo', name: 'Đi bộ', speed: 1, parkOffset: 0, shape: 'none', color: 0 },
    ]),
    quests: registry<Quest>('nhiệm vụ', [{ id: 'q1' } as Quest]),
    customers: registry<CustomerKind>('khách', [customer()]),
    ...over,
  };
}

describe('validateContent', () => {
  it('passes on the loaded content and on the small set', () => {
    expect(() => validateContent()).not.toThrow();
    expect(() => validateContent(content())).not.toThrow();
    expect(() =>
      validateContent(content({
        stalls: registry('quầy', [stall({ requires: 'q1' })]),
        customers: registry('khách', [customer({ likes: ['a'] })]),
        goods: registry('hàng rong', [goods({ requires: 'q1' })]),
      })),
    ).not.toThrow();
  });

  it.each([
    ['a stall without dishes', { stalls: registry('quầy', [stall({ dishes: [] })]) }, 'Quầy "a" chưa có món nào'],
    [
      'an unknown topping',
      { stalls: registry('quầy', [stall({ dishes: [dish({ toppings: ['da', 'kem'] })] })]) },
      'Món "a.mon" dùng topping lạ: kem',
    ],
    [
      'a step naming an unknown topping',
      { stalls: registry('quầy', [stall({ dishes: [dish({ steps: [{ kind: 'place', label: 'x', time: 1, topping: 'kem' }] })] })]) },
      'Món "a.mon" có bước dùng topping lạ: kem',
    ],
    ['tiers that start at 2', { tiers: [tier(2), tier(3)] }, 'Thiếu nấc phát triển tier 1'],
    ['no tiers', { tiers: [] }, 'Thiếu nấc phát triển tier 1'],
    [
      'a supplier on an unknown vehicle',
      { goods: registry('hàng rong', [goods({ supplier: { name: 'x', vehicle: 'tau', look: {} as never } })]) },
      'Đại lý của "veso" đi phương tiện lạ: tau',
    ],
    [
      'goods waiting for an unknown quest',
      { goods: registry('hàng rong', [goods({ requires: 'q9' })]) },
      'Hàng "veso" chờ nhiệm vụ lạ: q9',
    ],
    ['a stall waiting for an unknown quest', { stalls: registry('quầy', [stall({ requires: 'q9' })]) }, 'Quầy "a" chờ nhiệm vụ lạ: q9'],
    ['a customer on an unknown vehicle', { customers: registry('khách', [customer({ vehicle: 'tau' })]) }, 'Khách "khach" đi phương tiện lạ: tau'],
    [
      'a customer liking an unknown stall',
      { customers: registry('khách', [customer({ likes: ['a', 'kem'] })]) },
      'Khách "khach" thích quầy lạ: kem',
    ],
  ])('fails on %s', (_name, broken, message) => {
    expect(() => validateContent(content(broken as Partial<ContentSet>))).toThrow(new Error(message));
  });

  // The check stops at the first fault; with several, the one an author is told about is fixed.
  const unknownTopping = { stalls: registry('quầy', [stall({ requires: 'q9', dishes: [dish({ toppings: ['kem'] })] })]) };
  const stallOnUnknownQuest = { stalls: registry('quầy', [stall({ requires: 'q9' })]) };
  const tiersFrom2 = { tiers: [tier(2)] };
  const supplierOnUnknownVehicle = { goods: registry('hàng rong', [goods({ supplier: { name: 'x', vehicle: 'tau', look: {} as never } })]) };
  const customerOnUnknownVehicle = { customers: registry('khách', [customer({ vehicle: 'tau' })]) };
  it.each([
    ['a dish fault before a missing tier', { ...unknownTopping, ...tiersFrom2 }, 'Món "a.mon" dùng topping lạ: kem'],
    ['a missing tier before a supplier fault', { ...stallOnUnknownQuest, ...tiersFrom2, ...supplierOnUnknownVehicle }, 'Thiếu nấc phát triển tier 1'],
    ['a supplier fault before a stall’s quest', { ...stallOnUnknownQuest, ...supplierOnUnknownVehicle }, 'Đại lý của "veso" đi phương tiện lạ: tau'],
    ['a stall’s quest before a customer fault', { ...stallOnUnknownQuest, ...customerOnUnknownVehicle }, 'Quầy "a" chờ nhiệm vụ lạ: q9'],
  ])('with several faults names %s', (_name, broken, message) => {
    expect(() => validateContent(content(broken as Partial<ContentSet>))).toThrow(new Error(message));
  });
});
