import type { Curve, Dish, ServeStep } from '../records';
import { registerStall } from './dishIndex';
import { chairSteps, pickUpSteps, seatedSteps, serviceSteps } from './serveSteps';

/** A retail item or service: handed over in a bag, so always with explicit steps. */
export function retailItem(
  id: string,
  name: string,
  price: number,
  steps: ServeStep[],
  base = 0xf6f1e6,
  cost?: number,
): Dish {
  return { id, name, price, vessel: 'wrap', base, toppings: [], steps, ...(cost !== undefined && { cost }) };
}

/** A shop taken over from a neighbour: never in the build menu, drawn on a plain body. */
export function addRetailStall(
  id: string,
  takeoverOf: string,
  name: string,
  short: string,
  awning: number,
  baseCost: number,
  items: Dish[],
  demand?: Curve,
): void {
  registerStall({
    id, name, short, awning, body: 0xf3ead6, baseCost, order: 92, kind: 'retail', takeoverOf, dishes: items,
    ...(demand && { demand }),
  });
}

export function registerRetailStalls(): void {
  addRetailStall('t.taphoa', 'taphoa', 'Tiệm tạp hoá', 'Tạp hoá', 0xd9544d, 200, [
    retailItem('taphoa.mi', 'Thùng mì gói', 110, pickUpSteps('Lấy thùng mì', 0.8)),
    retailItem('taphoa.nuoc', 'Nước ngọt', 12, pickUpSteps('Lấy lon nước', 0.5)),
    retailItem('taphoa.dau', 'Chai dầu ăn', 55, pickUpSteps('Lấy chai dầu', 0.8)),
  ]);
  addRetailStall('t.nhathuoc', 'nhathuoc', 'Nhà thuốc', 'Nhà thuốc', 0x4e8b46, 240, [
    retailItem('thuoc.cam', 'Thuốc cảm', 35, pickUpSteps('Lấy vỉ thuốc', 0.8)),
    retailItem('thuoc.vitamin', 'Vitamin', 90, pickUpSteps('Lấy hộp vitamin', 0.8)),
    retailItem('thuoc.khautrang', 'Khẩu trang', 30, pickUpSteps('Lấy hộp khẩu trang', 0.5)),
  ]);
  addRetailStall('t.suaxe', 'suaxe', 'Tiệm sửa xe', 'Sửa xe', 0xe0b354, 180, [
    retailItem('suaxe.va', 'Vá ruột xe', 40, serviceSteps('fix', 'Dắt xe vào', 'Vá ruột', 4), 0x3c3a38, 8),
    retailItem('suaxe.nhot', 'Thay nhớt', 120, serviceSteps('fix', 'Dắt xe vào', 'Thay nhớt', 4.5), 0xc98f3f, 70),
  ]);
  addRetailStall(
    't.tiemvang', 'tiemvang', 'Tiệm vàng', 'Tiệm vàng', 0xb8322a, 420,
    [
      retailItem('vang.nhan', 'Nhẫn vàng', 1200, pickUpSteps('Lấy khay nhẫn', 1.2), 0xf2c43d, 1080),
      retailItem('vang.bong', 'Bông tai', 800, pickUpSteps('Lấy bông tai', 1.2), 0xf2c43d, 720),
    ],
    [[8, 0.4], [10, 1], [16, 1.2], [19.5, 0.4]],
  );
  addRetailStall(
    't.dienthoai', 'dienthoai', 'Tiệm điện thoại', 'Điện thoại', 0x2f6fae, 360,
    [
      retailItem('dt.sac', 'Sạc cáp', 60, pickUpSteps('Lấy sạc', 0.8)),
      retailItem('dt.oplung', 'Ốp lưng', 50, pickUpSteps('Lấy ốp lưng', 0.8)),
      retailItem('dt.may', 'Điện thoại', 2500, pickUpSteps('Lấy máy trong tủ', 1.4), 0x2f3b4c, 2200),
    ],
    [[8, 0.5], [11, 1], [18, 1.4], [21.5, 0.4]],
  );
  addRetailStall('t.cattoc', 'cattoc', 'Tiệm cắt tóc', 'Cắt tóc', 0x8b6cc4, 160, [
    retailItem('toc.cat', 'Cắt tóc', 60, chairSteps('cut', 'Cắt tóc', 6), 0x3c3a38, 5),
    retailItem('toc.goi', 'Gội đầu', 40, chairSteps('wash', 'Gội đầu', 4), 0xd7ecf7, 6),
  ]);
  addRetailStall(
    't.maydo', 'maydo', 'Tiệm may đo', 'May đo', 0xe7a0b8, 200,
    [
      retailItem('may.lai', 'Lên lai quần', 40, serviceSteps('measure', 'Mời khách đứng lên bục', 'Đo, lên lai', 4), 0x3f5f86, 5),
      retailItem('may.ao', 'May áo sơ mi', 350, serviceSteps('measure', 'Mời khách đứng lên bục', 'Đo, cắt vải', 5.5), 0xf6f1e6, 180),
    ],
    [[8, 0.5], [10, 1], [16, 1], [17.5, 0.3]],
  );
  addRetailStall('t.banhkeo', 'banhkeo', 'Tiệm bánh kẹo', 'Bánh kẹo', 0xf08a4b, 160, [
    retailItem('keo.goi', 'Gói kẹo', 20, pickUpSteps('Lấy gói kẹo', 0.5), 0xe7a0b8),
    retailItem('keo.banh', 'Hộp bánh', 75, pickUpSteps('Lấy hộp bánh', 0.8), 0xf2c43d),
  ]);
  addRetailStall(
    't.vpp', 'vpp', 'Tiệm văn phòng phẩm', 'VPP', 0x6b8f71, 160,
    [
      retailItem('vpp.tap', 'Xấp tập', 45, pickUpSteps('Lấy xấp tập', 0.8), 0xfbfdfc),
      retailItem('vpp.but', 'Hộp bút', 30, pickUpSteps('Lấy hộp bút', 0.5), 0x3f7fb5),
      retailItem('vpp.photo', 'Photo tài liệu', 20, seatedSteps('Photo', 2), 0xfbfdfc, 6),
    ],
    [[7.5, 1.4], [11.5, 0.8], [13, 1], [17.5, 0.3]],
  );
  addRetailStall('t.gao', 'gao', 'Tiệm gạo', 'Gạo', 0xa9743c, 180, [
    retailItem('gao.bao', 'Bao gạo 10kg', 190, pickUpSteps('Xúc gạo cân ký', 1.4), 0xf6f1e6, 160),
    retailItem('gao.nep', 'Nếp 2kg', 60, pickUpSteps('Xúc nếp', 1), 0xf6f1e6, 48),
  ]);
  addRetailStall(
    't.kinhmat', 'kinhmat', 'Tiệm kính mắt', 'Kính mắt', 0x3f5f86, 300,
    [
      retailItem('kinh.ram', 'Kính râm', 180, pickUpSteps('Lấy kính trong tủ', 0.8), 0x2f3b4c, 100),
      retailItem('kinh.do', 'Đo mắt, cắt kính', 450, serviceSteps('check', 'Mời khách ngồi', 'Đo mắt', 5), 0xd7ecf7, 250),
    ],
    [[8.5, 0.6], [11, 1], [18, 1.2], [20, 0.4]],
  );
}
