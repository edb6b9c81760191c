import { describe, expect, it } from 'vitest';
import {
  addTier,
  buildSteps,
  dishById,
  dishesOf,
  dishIndex,
  growthTiers,
  nextTier,
  noodleCartDish,
  registerStall,
  stallCatalog,
  tierDef,
} from '../../index';
import type { Dish, ServeStep } from '../../records';

const steps = (list: ServeStep[]) => list.map((s) => [s.kind, s.label, s.time, s.topping]);
const total = (list: ServeStep[]) => list.reduce((sum, s) => sum + s.time, 0);

describe('growth tiers', () => {
  it('holds four tiers sorted by number', () => {
    expect(growthTiers.map((t) => [t.tier, t.art, t.cost, t.demand, t.capacity, t.maxStaff, t.stockCap])).toEqual([
      [1, 'cart', 0, 1, 0, 2, 60],
      [2, 'umbrella', 160, 1.35, 1, 3, 120],
      [3, 'shop', 650, 1.8, 2, 5, 250],
      [4, 'building', 2400, 2.5, 3, 5, 450],
    ]);
  });

  it.each([
    [1, 1],
    [3, 3],
    [0, 4],
    [5, 4],
    [7, 4],
    [undefined, 4],
  ])('tierDef(%s) is tier %d', (tier, expected) => {
    expect(tierDef(tier).tier).toBe(expected);
  });

  it('gives the next tier, or null at the top', () => {
    expect(nextTier(1)?.tier).toBe(2);
    expect(nextTier(4)).toBeNull();
  });

  it('refuses a tier number that is registered', () => {
    expect(() => addTier({ ...tierDef(2) })).toThrow(new Error('Nấc phát triển trùng tier: 2'));
    expect(growthTiers).toHaveLength(4);
  });
});

describe('stall kinds', () => {
  it('registers the 22 kinds in their order, and the build menu sorts the street kinds by order', () => {
    expect(stallCatalog.size).toBe(22);
    expect(stallCatalog.list().slice(0, 11).map((s) => s.id)).toEqual([
      'xoi', 'caphe', 'banhmi', 'comtron', 'cavien', 'banhtrangtron', 'nuocmia', 'bapxao', 'che', 'comtam', 'phobo',
    ]);
    const menu = stallCatalog
      .list()
      .filter((s) => s.takeoverOf === undefined)
      .sort((a, b) => a.order - b.order)
      .map((s) => s.id);
    expect(menu).toEqual(['xoi', 'nuocmia', 'caphe', 'cavien', 'banhtrangtron', 'bapxao', 'banhmi', 'che', 'comtron']);
  });

  it('makes every retail kind a takeover with a plain body and wrapped items', () => {
    const retail = stallCatalog.list().filter((s) => s.kind === 'retail');
    expect(retail).toHaveLength(11);
    for (const stall of retail) {
      expect(stall).toMatchObject({ body: 0xf3ead6, order: 92, takeoverOf: stall.id.slice(2) });
      for (const item of stall.dishes) {
        expect(item).toMatchObject({ vessel: 'wrap', toppings: [] });
        expect(item.steps).toHaveLength(3);
      }
    }
    expect(stallCatalog.get('t.taphoa').demand).toBeUndefined();
    expect(stallCatalog.get('t.vpp').demand).toEqual([[7.5, 1.4], [11.5, 0.8], [13, 1], [17.5, 0.3]]);
  });

  it('indexes every dish by id', () => {
    const all = stallCatalog.list().flatMap((s) => s.dishes);
    expect(dishIndex.size).toBe(all.length);
    expect(dishById('btt.dacbiet').name).toBe('Bánh tráng trộn đặc biệt');
    expect(() => dishById('hutieu.go')).toThrow(new Error('Không có món id "hutieu.go"'));
  });

  it.each([
    [1, ['caphe.den', 'caphe.sua']],
    [2, ['caphe.den', 'caphe.sua', 'caphe.bacxiu', 'caphe.muoi']],
    [3, ['caphe.den', 'caphe.sua', 'caphe.bacxiu', 'caphe.muoi', 'caphe.trasua']],
    [9, ['caphe.den', 'caphe.sua', 'caphe.bacxiu', 'caphe.muoi', 'caphe.trasua']],
  ])('dishesOf caphe at tier %d', (tier, ids) => {
    expect(dishesOf('caphe', tier).map((d) => d.id)).toEqual(ids);
  });

  it('lists tier-1 dishes by default and names an unknown stall', () => {
    expect(dishesOf('xoi').map((d) => d.id)).toEqual(['xoi.xeo', 'xoi.ga']);
    expect(dishesOf('t.gao').map((d) => d.id)).toEqual(['gao.bao', 'gao.nep']);
    expect(() => dishesOf('kem')).toThrow(new Error('Không có quầy id "kem"'));
  });

  it('refuses a second dish id xoi.ga in any stall and leaves both indexes unchanged', () => {
    const clash: Dish = { ...dishById('xoi.ga') };
    const stall = { ...stallCatalog.get('xoi'), id: 'xoi2', dishes: [clash] };
    expect(() => registerStall(stall)).toThrow(new Error('Món trùng id: xoi.ga'));
    expect(stallCatalog.has('xoi2')).toBe(false);
    expect(dishById('xoi.ga')).not.toBe(clash);
  });

  it('refuses a duplicate stall id with the catalog message', () => {
    expect(() => registerStall({ ...stallCatalog.get('che'), dishes: [] })).toThrow(new Error('quầy trùng id: che'));
  });
});

describe('serving steps', () => {
  it('builds caphe.sua from the cup template and its toppings', () => {
    expect(steps(buildSteps(dishById('caphe.sua')))).toEqual([
      ['take', 'Lấy ly', 0.4, undefined],
      ['pour', 'Rót', 1, undefined],
      ['pour', 'Rót sữa đặc', 0.6, 'sua'],
      ['place', 'Thêm đá viên', 0.4, 'da'],
      ['place', 'Cắm ống hút', 0.4, undefined],
      ['hand', 'Đưa khách · thu tiền', 0.6, undefined],
    ]);
  });

  it('builds xoi.xeo on a banana leaf: 3.8 s in all', () => {
    const built = buildSteps(dishById('xoi.xeo'));
    expect(steps(built)).toEqual([
      ['take', 'Trải lá chuối', 0.5, undefined],
      ['scoop', 'Xúc xôi', 0.9, undefined],
      ['scoop', 'Thêm đỗ xanh', 0.6, 'dovang'],
      ['sprinkle', 'Rắc hành phi', 0.6, 'hanhphi'],
      ['wrap', 'Gói lại', 0.6, undefined],
      ['hand', 'Đưa khách · thu tiền', 0.6, undefined],
    ]);
    expect(total(built)).toBeCloseTo(3.8, 10);
  });

  it('builds a bowl and a bread roll from their templates', () => {
    expect(steps(buildSteps(dishById('comtron.hen')))).toEqual([
      ['take', 'Lấy tô', 0.5, undefined],
      ['scoop', 'Xới cơm', 0.9, undefined],
      ['scoop', 'Múc hến xào', 0.8, 'hen'],
      ['sprinkle', 'Rắc đậu phộng', 0.6, 'daup'],
      ['place', 'Thêm rau thơm', 0.6, 'rau'],
      ['drizzle', 'Rưới tương ớt', 0.6, 'tuongot'],
      ['hand', 'Đưa khách · thu tiền', 0.7, undefined],
    ]);
    expect(steps(buildSteps(dishById('banhmi.cha'))).map((s) => s[1])).toEqual([
      'Lấy ổ bánh', 'Xẻ bánh', 'Phết pa tê', 'Kẹp chả lụa', 'Kẹp đồ chua', 'Bỏ túi', 'Đưa khách · thu tiền',
    ]);
  });

  it('returns a new list each time, so a caller cannot change the template', () => {
    const first = buildSteps(dishById('caphe.den'));
    first[0].label = 'changed';
    first.pop();
    expect(steps(buildSteps(dishById('caphe.den')))[0]).toEqual(['take', 'Lấy ly', 0.4, undefined]);
    expect(buildSteps(dishById('caphe.den'))).toHaveLength(5);
  });

  it('returns explicit steps unchanged, ignoring vessel and toppings', () => {
    const suon = dishById('comtam.suon');
    expect(buildSteps(suon)).toBe(suon.steps);
    expect(steps(suon.steps!)).toEqual([
      ['take', 'Lấy dĩa', 0.4, undefined],
      ['scoop', 'Xới cơm tấm', 0.8, undefined],
      ['place', 'Gắp sườn nướng', 0.8, 'thitnuong'],
      ['place', 'Thêm đồ chua', 0.5, 'dochua'],
      ['drizzle', 'Chan nước mắm', 0.5, undefined],
      ['hand', 'Bưng ra · thu tiền', 0.6, undefined],
    ]);
    expect(steps(dishById('pho.dacbiet').steps!)).toEqual([
      ['take', 'Lấy tô', 0.4, undefined],
      ['scoop', 'Trụng bánh phở', 0.9, undefined],
      ['place', 'Xếp tái, nạm, gầu', 0.9, 'bo'],
      ['place', 'Thêm bò viên', 0.5, 'chagio'],
      ['pour', 'Chan nước lèo', 0.9, undefined],
      ['place', 'Thêm hành, rau', 0.5, 'rau'],
      ['hand', 'Bưng ra · thu tiền', 0.6, undefined],
    ]);
  });

  it.each([
    ['taphoa.nuoc', [['take', 'Lấy lon nước', 0.5], ['wrap', 'Bỏ bịch', 0.5], ['cash', 'Thu tiền', 0.5]]],
    ['vpp.photo', [['take', 'Mời khách ngồi', 0.5], ['stir', 'Photo', 2], ['cash', 'Thu tiền', 0.5]]],
    ['suaxe.nhot', [['take', 'Dắt xe vào', 0.6], ['fix', 'Thay nhớt', 4.5], ['cash', 'Thu tiền', 0.5]]],
    ['toc.goi', [['take', 'Mời khách ngồi, choàng khăn', 0.6], ['wash', 'Gội đầu', 4], ['cash', 'Thu tiền', 0.5]]],
  ])('retail item %s has its maker steps', (id, expected) => {
    expect(buildSteps(dishById(id)).map((s) => [s.kind, s.label, s.time])).toEqual(expected);
  });

  it('gives retail items a cost only where one is set', () => {
    expect(dishById('suaxe.va')).toMatchObject({ cost: 8, base: 0x3c3a38 });
    expect('cost' in dishById('taphoa.mi')).toBe(false);
    expect(dishById('taphoa.mi').base).toBe(0xf6f1e6);
  });

  it('builds the noodle cart bowl, which no stall indexes', () => {
    expect(dishIndex.has(noodleCartDish.id)).toBe(false);
    expect(steps(buildSteps(noodleCartDish)).map((s) => s[1])).toEqual([
      'Lấy tô', 'Xới cơm', 'Kẹp chả lụa', 'Thêm giá đỗ', 'Đặt trứng cút', 'Rắc hành lá', 'Rắc hành phi',
      'Đưa khách · thu tiền',
    ]);
  });
});
