import { customerKinds } from './catalogs';
import type { CustomerKind } from './records';

type KindRow = Pick<CustomerKind, 'id' | 'name' | 'color' | 'patience' | 'tipRate' | 'vehicle' | 'weight'> &
  Partial<CustomerKind>;

/** Fills the fields a row leaves out with the kind defaults. */
function kind(row: KindRow): CustomerKind {
  return { grumpy: 0, pet: 0, body: 'adult', gait: 'walk', passerOnly: false, ...row };
}

const kinds: CustomerKind[] = [
  kind({
    id: 'hocsinh', name: 'Học sinh', color: 0xf4f4f0, patience: 40, tipRate: 0.03, vehicle: 'xedap', weight: 2,
    heads: ['hair', 'cap'],
    demand: [[5, 0.3], [6.5, 2.5], [7.5, 0.6], [11, 2], [12.5, 0.5], [16.5, 2.2], [18, 0.5], [21, 0.2]],
  }),
  kind({
    id: 'codi', name: 'Cô đi chợ', color: 0xe7a0b8, patience: 34, tipRate: 0.08, vehicle: 'bo', weight: 3,
    grumpy: 0.25, heads: ['hairLong', 'hair'],
    demand: [[5, 2], [8, 2], [10, 0.8], [16, 1], [18, 0.4], [21, 0.2]],
  }),
  kind({
    id: 'shipper', name: 'Shipper', color: 0x3aa17e, patience: 22, tipRate: 0.12, vehicle: 'xemay', weight: 3,
    grumpy: 0.3,
  }),
  kind({
    id: 'vanphong', name: 'Dân văn phòng', color: 0x8b6cc4, patience: 30, tipRate: 0.2, vehicle: 'xemay2', weight: 2,
    grumpy: 0.15, pet: 0.1,
    demand: [[5, 0.2], [7, 2], [8.5, 1.2], [11.5, 2], [13, 1], [17, 2.2], [19, 0.6], [21, 0.3]],
  }),
  kind({
    id: 'chuxe', name: 'Khách ô tô', color: 0xd9544d, patience: 34, tipRate: 0.34, vehicle: 'oto', weight: 1,
    grumpy: 0.2,
  }),
  kind({
    id: 'ongcu', name: 'Ông cụ tập thể dục', color: 0xa8d5c2, patience: 50, tipRate: 0.15, vehicle: 'bo', weight: 1,
    grumpy: 0.2, pet: 0.35, body: 'elder', heads: ['cap', 'hair'],
    demand: [[5, 3], [7, 1.5], [9, 0.5], [16.5, 0.5], [18, 1.5], [21, 0.3]],
  }),
  kind({
    id: 'chaybo', name: 'Người chạy bộ', color: 0xf08a4b, patience: 20, tipRate: 0.05, vehicle: 'bo', weight: 2,
    gait: 'jog', heads: ['cap', 'hair'], passerOnly: true,
    demand: [[5, 3], [6.5, 2.5], [8, 0.3], [16.5, 0.3], [17.5, 2], [19, 1.5], [21, 0.2]],
  }),
  kind({
    id: 'giadinh', name: 'Gia đình dắt con', color: 0x6fae5a, patience: 30, tipRate: 0.1, vehicle: 'bo', weight: 2,
    heads: ['hairLong', 'hair'], group: 'family',
    demand: [[5, 0.3], [7, 1.5], [9, 0.8], [16, 1], [18, 2], [21, 0.8]],
  }),
  kind({
    id: 'dandi', name: 'Người dắt chó', color: 0xa8d5c2, patience: 30, tipRate: 0.1, vehicle: 'bo', weight: 1,
    pet: 1, heads: ['cap', 'hairLong'], passerOnly: true,
  }),
];

export function registerCustomerKinds(): void {
  for (const customer of kinds) customerKinds.add(customer);
}
