import type { Look } from '../shared';
import { shopCatalog } from './catalogs';
import type { ShopDef, Span } from './records';

const plainLook = (shirt: number, pants: number, head: string, top: string, accent = 0x000000): Look => ({
  shirt,
  pants,
  head,
  accent,
  top,
});

/** The shop keeper's look by interior; the broken-rice eatery shares the pho keeper. */
export const shopKeeperLooks: Readonly<Record<string, Look>> = {
  pharmacy: plainLook(0xffffff, 0x3f5f86, 'hairLong', 'shirt'),
  grocery: plainLook(0xe7a0b8, 0x3c3a38, 'hairLong', 'tee'),
  pho: plainLook(0xf3f0e6, 0x4a4440, 'cap', 'apron', 0x3f7fb5),
  gold: plainLook(0xd9544d, 0x2f3b4c, 'hairNeat', 'shirt'),
  phone: plainLook(0x3f7fb5, 0x2f3b4c, 'hair', 'tee'),
  barber: plainLook(0x2f3b4c, 0x2f3b4c, 'hairNeat', 'tee'),
  tailor: plainLook(0xa8d5c2, 0x4a4440, 'hairLong', 'baba'),
  repair: plainLook(0x6b8f71, 0x3c3a38, 'cap', 'tee', 0x3c3a38),
  candy: plainLook(0xf3c64b, 0x3c3a38, 'hairLong', 'tee'),
  stationery: plainLook(0xc9d6ea, 0x3f5f86, 'hair', 'shirt'),
  rice: plainLook(0xf2b8a2, 0x4a4440, 'hairLong', 'baba'),
  glasses: plainLook(0xffffff, 0x2f3b4c, 'hairNeat', 'shirt'),
};

export type ShopOverrides = Partial<Omit<ShopDef, 'id' | 'sign' | 'color' | 'interior' | 'weight'>>;

/** Builds a neighbour shop from the defaults, its interior's keeper and the overrides, and registers it. */
export function addShop(
  id: string,
  sign: string,
  color: number,
  interior: string,
  weight: number,
  overrides: ShopOverrides = {},
): ShopDef {
  const keeper = shopKeeperLooks[interior];
  if (!keeper) throw new Error(`Tiệm "${id}" có nội thất lạ: ${interior}`);
  const shop: ShopDef = { id, sign, color, interior, weight, hours: [6.5, 21], stay: [3, 6], carry: 'bag', keeper };
  return shopCatalog.add(Object.assign(shop, overrides));
}

export function registerShops(): void {
  addShop('taphoa', 'TẠP HOÁ', 0xd9544d, 'grocery', 3, { hours: [5.5, 21.5] });
  addShop('nhathuoc', 'NHÀ THUỐC', 0x4e8b46, 'pharmacy', 2, { hours: [7, 21.5], carry: 'medicine' });
  addShop('suaxe', 'SỬA XE', 0xe0b354, 'repair', 2, {
    hours: [6.5, 19], lunch: [11.5, 13], carry: 'none', sidewalk: 'motorbikes',
  });
  addShop('pho', 'PHỞ BÒ', 0x3f7fb5, 'pho', 2, {
    hours: [5.5, 21], spans: [[5.5, 13], [16.5, 21]], stay: [6, 10], carry: 'none', sidewalk: 'tables',
  });
  addShop('comtam', 'CƠM TẤM', 0xd9822b, 'pho', 2, {
    hours: [6, 21], spans: [[6, 14], [16, 21]], stay: [6, 10], sidewalk: 'tables',
  });
  addShop('tiemvang', 'TIỆM VÀNG', 0xb8322a, 'gold', 1, { hours: [8, 19.5], lunch: [12, 13.5], stay: [5, 8] });
  addShop('dienthoai', 'ĐIỆN THOẠI', 0x2f6fae, 'phone', 1, { hours: [8, 21.5], carry: 'phone' });
  addShop('cattoc', 'CẮT TÓC', 0x8b6cc4, 'barber', 1, { hours: [7, 20], lunch: [12, 13], stay: [8, 12], carry: 'none' });
  addShop('maydo', 'MAY ĐO', 0xe7a0b8, 'tailor', 1, { hours: [8, 17.5], lunch: [11.5, 13.5] });
  addShop('banhkeo', 'BÁNH KẸO', 0xf08a4b, 'candy', 1, { hours: [6.5, 21] });
  addShop('vpp', 'VĂN PHÒNG PHẨM', 0x6b8f71, 'stationery', 1, { hours: [7.5, 17.5], lunch: [11.5, 13] });
  addShop('gao', 'GẠO', 0xa9743c, 'rice', 1, { hours: [6, 18], lunch: [11.5, 13] });
  addShop('kinhmat', 'KÍNH MẮT', 0x3f5f86, 'glasses', 1, { hours: [8.5, 20], lunch: [12, 13.5] });
}

/**
 * The spans in which a shop serves, before the world's per-house offset: each span,
 * split around a lunch break that lies strictly inside it.
 */
export function openingWindows(shop: Pick<ShopDef, 'hours' | 'spans' | 'lunch'>): Span[] {
  const spans = shop.spans ?? [shop.hours];
  const lunch = shop.lunch;
  const windows: Span[] = [];
  for (const [start, end] of spans) {
    if (lunch && lunch[0] > start && lunch[1] < end) {
      windows.push([start, lunch[0]], [lunch[1], end]);
    } else {
      windows.push([start, end]);
    }
  }
  return windows;
}
