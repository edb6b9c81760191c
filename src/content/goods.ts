import { goodsCatalog } from './catalogs';
import type { GoodsDef, GoodsLevel } from './records';

/** Lottery tickets, sold from the hero's own stand at the corner. */
const veso: GoodsDef = {
  id: 'veso',
  name: 'Vé số',
  unit: 'tờ',
  sellPrice: 10,
  leadTime: 9,
  deliveryFee: 10,
  expireHour: 17,
  startStock: 20,
  reorderAt: 4,
  buyerEvery: 1.1,
  tipRate: 0.3,
  demand: [[5, 0.6], [7, 1.3], [11, 1], [14, 1.4], [16.2, 1.6], [17, 0.7], [21, 0.5]],
  steps: [
    { kind: 'offer', label: 'Mời chọn số', time: 0.35 },
    { kind: 'tear', label: 'Xé vé', time: 0.3 },
    { kind: 'hand', label: 'Đưa vé', time: 0.4 },
    { kind: 'cash', label: 'Nhận tiền', time: 0.4 },
  ],
  levels: [
    {
      name: 'Tủ vé số', art: 'cabinet', cost: 0, demand: 1, batch: 100, buyPrice: 6.8, carry: 12, maxStaff: 2,
      perk: 'Tủ inox kính ở góc ngã tư',
    },
    {
      name: 'Tủ vé số có dù, ghế', art: 'umbrella', cost: 80, demand: 1.5, batch: 200, buyPrice: 6.4, carry: 16,
      maxStaff: 3, perk: 'Khách ghé nhiều hơn, lấy 200 tờ mỗi lần, được ngồi nghỉ',
    },
    {
      name: 'Đại lý vé số', art: 'agency', cost: 900, demand: 2.4, batch: 500, buyPrice: 5.5, carry: 26, maxStaff: 5,
      requires: 'veso.man1', perk: 'Thuê mặt bằng, nuôi được 5 nhân viên, lấy vé giá sỉ',
    },
    {
      name: 'Công ty Xổ số Kiến thiết', art: 'tower', cost: 9000, demand: 4, batch: 1500, buyPrice: 4.5, carry: 36,
      maxStaff: 5, requires: 'phat.dat', perk: 'Toà nhà công ty riêng — bán vé cả thành phố',
    },
  ],
  staffWage: 12,
  supplier: {
    name: 'Đại lý vé số',
    vehicle: 'xedaily',
    look: { shirt: 0x6b8f71, pants: 0x4a4440, head: 'helmet', accent: 0xf2b635, top: 'shirt' },
  },
};

/** The level record of a goods trade; an index beyond the list reads as the last level. */
export function goodsLevel(goods: GoodsDef, index: number): GoodsLevel {
  const last = goods.levels.length - 1;
  return goods.levels[Math.min(Math.max(0, Math.floor(index)), last)];
}

export function registerGoods(): void {
  goodsCatalog.add(veso);
}
