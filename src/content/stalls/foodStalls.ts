import type { Dish, ServeKind, ServeStep, StallDef, Vessel } from '../records';
import { registerStall } from './dishIndex';

const dish = (
  id: string,
  name: string,
  price: number,
  vessel: Vessel,
  base: number,
  toppings: string[],
  tier: number,
  steps?: ServeStep[],
): Dish => ({ id, name, price, vessel, base, toppings, tier, ...(steps && { steps }) });

const step = (kind: ServeKind, label: string, time: number, topping?: string): ServeStep =>
  topping ? { kind, label, time, topping } : { kind, label, time };

// The taken-over eateries serve on plates and ladle broth, which no vessel template does.
const comtamStart = [step('take', 'Lấy dĩa', 0.4), step('scoop', 'Xới cơm tấm', 0.8), step('place', 'Gắp sườn nướng', 0.8, 'thitnuong')];
const comtamEnd = [step('place', 'Thêm đồ chua', 0.5, 'dochua')];
const servedOut = step('hand', 'Bưng ra · thu tiền', 0.6);
const phoStart = [step('take', 'Lấy tô', 0.4), step('scoop', 'Trụng bánh phở', 0.9)];
const phoEnd = [step('pour', 'Chan nước lèo', 0.9), step('place', 'Thêm hành, rau', 0.5, 'rau'), servedOut];

const foodStalls: StallDef[] = [
  {
    id: 'xoi', name: 'Gánh xôi sáng', short: 'Xôi', awning: 0xe0b354, body: 0xb5793f, baseCost: 50, order: 1,
    demand: [[5, 1.2], [6.5, 2.6], [8.5, 2], [10, 0.7], [15, 0.5], [17, 0.9], [21, 0.3]],
    dishes: [
      dish('xoi.xeo', 'Xôi xéo', 18, 'leaf', 0xf1d36a, ['dovang', 'hanhphi'], 1),
      dish('xoi.ga', 'Xôi gà', 30, 'leaf', 0xf4ecd6, ['ga', 'hanhphi', 'rau'], 1),
      dish('xoi.ruoc', 'Xôi ruốc', 20, 'leaf', 0xf4ecd6, ['ruoc', 'hanhphi', 'daup'], 2),
    ],
  },
  {
    id: 'caphe', name: 'Xe đẩy cà phê mang đi', short: 'Cà phê', awning: 0x6b8f71, body: 0x8a6a4a, baseCost: 110,
    order: 2,
    demand: [[5, 1], [6.5, 2.6], [8.5, 2], [10.5, 1], [12, 0.8], [13.5, 1.8], [16.5, 1.2], [19, 0.5], [21, 0.3]],
    dishes: [
      dish('caphe.den', 'Cà phê đen đá', 18, 'cup', 0x3a2618, ['da'], 1),
      dish('caphe.sua', 'Cà phê sữa đá', 22, 'cup', 0x4a3524, ['sua', 'da'], 1),
      dish('caphe.bacxiu', 'Bạc xỉu', 25, 'cup', 0xc9a27a, ['sua', 'da'], 2),
      dish('caphe.muoi', 'Cà phê muối', 30, 'cup', 0x4a3524, ['da', 'muoi'], 2),
      dish('caphe.trasua', 'Trà sữa trân châu', 30, 'cup', 0xd2b48c, ['tranchau', 'sua', 'da'], 3),
    ],
  },
  {
    id: 'banhmi', name: 'Xe bánh mì', short: 'Bánh mì', awning: 0x5b8fb9, body: 0xa9743c, baseCost: 220, order: 3,
    demand: [[5, 1.2], [6.5, 2.2], [8.5, 1.4], [11, 1], [16, 1.6], [18, 2], [21, 0.8]],
    dishes: [
      dish('banhmi.thit', 'Bánh mì thịt nướng', 25, 'wrap', 0xe4c48a, ['pate', 'thitnuong', 'dochua', 'rau'], 1),
      dish('banhmi.cha', 'Bánh mì chả', 20, 'wrap', 0xe4c48a, ['pate', 'chagio', 'dochua'], 1),
      dish('banhmi.nem', 'Bánh mì nem nướng', 30, 'wrap', 0xe9cb92, ['nemnuong', 'bapcai', 'dochua'], 2),
    ],
  },
  {
    id: 'comtron', name: 'Quầy cơm trộn', short: 'Cơm trộn', awning: 0xe07a5f, body: 0xc98a4b, baseCost: 300, order: 4,
    demand: [[5, 0.2], [9, 0.5], [11, 2.4], [13, 2.2], [14.5, 0.8], [17.5, 2], [19.5, 1.6], [21, 0.8]],
    dishes: [
      dish('comtron.bo', 'Cơm trộn bò', 45, 'bowl', 0xf3ead6, ['rau', 'carot', 'bo', 'trung', 'tuongot'], 1),
      dish('comtron.hen', 'Cơm hến', 35, 'bowl', 0xefe6d2, ['hen', 'daup', 'rau', 'tuongot'], 1),
      dish('comtron.chay', 'Cơm trộn chay', 30, 'bowl', 0xf5eeda, ['rau', 'gia', 'carot', 'dovang'], 2),
    ],
  },
  {
    id: 'cavien', name: 'Xe cá viên chiên', short: 'Cá viên', awning: 0xe0473c, body: 0xd9a55a, baseCost: 80,
    order: 2.5,
    demand: [[5, 0.2], [9, 0.6], [11, 1.8], [12.5, 0.8], [16.5, 2.8], [18.5, 1.6], [21, 0.8]],
    dishes: [
      dish('cavien.ca', 'Ly cá viên chiên', 20, 'cup', 0xf3e3c0, ['cavien', 'tuongot'], 1),
      dish('cavien.thapcam', 'Ly thập cẩm', 30, 'cup', 0xf3e3c0, ['cavien', 'bovien', 'xucxich', 'tuongot'], 1),
      dish('cavien.bo', 'Bò viên tương đen', 25, 'cup', 0xf3e3c0, ['bovien', 'tuongden', 'tuongot'], 2),
    ],
  },
  {
    id: 'banhtrangtron', name: 'Xe bánh tráng trộn', short: 'Bánh tráng', awning: 0xf08a4b, body: 0xe8d6b4,
    baseCost: 90, order: 2.6,
    demand: [[5, 0.1], [10, 0.6], [14, 1.4], [16.5, 2.6], [19, 1.8], [21, 0.8]],
    dishes: [
      dish('btt.thuong', 'Bánh tráng trộn', 20, 'bowl', 0xf1e2c4, ['xoai', 'ruoc', 'rauram', 'sate'], 1),
      dish('btt.dacbiet', 'Bánh tráng trộn đặc biệt', 35, 'bowl', 0xf1e2c4, ['xoai', 'trungcut', 'ruoc', 'daup', 'sate'], 2),
    ],
  },
  {
    id: 'nuocmia', name: 'Xe nước mía', short: 'Nước mía', awning: 0x4caf64, body: 0x9bbf5a, baseCost: 70, order: 1.5,
    demand: [[5, 0.2], [8, 0.8], [10.5, 2], [13, 2.6], [15.5, 2], [18, 0.8], [21, 0.3]],
    dishes: [
      dish('nuocmia.ly', 'Nước mía', 12, 'cup', 0xd9e28a, ['da'], 1),
      dish('nuocmia.tac', 'Nước mía tắc', 15, 'cup', 0xd9e28a, ['tac', 'da'], 1),
      dish('nuocmia.saurieng', 'Nước mía sầu riêng', 30, 'cup', 0xe6d98a, ['tac', 'nuoccot', 'da'], 2),
    ],
  },
  {
    id: 'bapxao', name: 'Xe bắp xào', short: 'Bắp xào', awning: 0xf2c43d, body: 0xc98f3f, baseCost: 90, order: 2.7,
    demand: [[5, 0.1], [11, 0.4], [15, 1.2], [17, 2.4], [19.5, 2.2], [21, 1]],
    dishes: [
      dish('bapxao.bo', 'Bắp xào bơ', 20, 'cup', 0xf2d25a, ['bothuc', 'hanhla'], 1),
      dish('bapxao.tep', 'Bắp xào tép', 25, 'cup', 0xf2d25a, ['bothuc', 'tepkho', 'hanhla'], 2),
    ],
  },
  {
    id: 'che', name: 'Xe chè', short: 'Chè', awning: 0xe7a0c8, body: 0xa98ac4, baseCost: 120, order: 3.5,
    demand: [[5, 0.1], [10, 0.6], [13, 1.6], [15.5, 2.2], [19, 1.6], [21, 0.6]],
    dishes: [
      dish('che.dauxanh', 'Chè đậu xanh', 18, 'cup', 0xe2c765, ['nuoccot', 'da'], 1),
      dish('che.thapcam', 'Chè thập cẩm', 25, 'cup', 0xc47a6a, ['dovang', 'thach', 'nuoccot', 'da'], 1),
      dish('che.thai', 'Chè Thái', 35, 'cup', 0xf3e9d0, ['thach', 'tranchau', 'nuoccot', 'da'], 2),
    ],
  },
  {
    id: 'comtam', name: 'Quán cơm tấm', short: 'Cơm tấm', awning: 0xd9822b, body: 0xe8b46a, baseCost: 260, order: 90,
    kind: 'food', takeoverOf: 'comtam',
    demand: [[5.5, 0.6], [6.5, 2], [9, 0.8], [11, 2.4], [13, 1.4], [14.5, 0.4], [17, 2], [19.5, 1.4], [21, 0.3]],
    dishes: [
      dish('comtam.suon', 'Cơm tấm sườn', 45, 'bowl', 0xf6f1e6, ['thitnuong', 'dochua'], 1, [
        ...comtamStart,
        ...comtamEnd,
        step('drizzle', 'Chan nước mắm', 0.5),
        servedOut,
      ]),
      dish('comtam.suonbicha', 'Cơm tấm sườn bì chả', 60, 'bowl', 0xf6f1e6, ['thitnuong', 'chagio', 'trung', 'dochua'], 3, [
        ...comtamStart,
        step('place', 'Thêm bì, chả', 0.7, 'chagio'),
        step('place', 'Đặt trứng ốp la', 0.6, 'trung'),
        ...comtamEnd,
        servedOut,
      ]),
    ],
  },
  {
    id: 'phobo', name: 'Quán phở bò', short: 'Phở bò', awning: 0x3f7fb5, body: 0x8fb8dc, baseCost: 260, order: 91,
    kind: 'food', takeoverOf: 'pho',
    demand: [[5.5, 1.6], [7, 2.6], [9.5, 1], [12, 1.4], [14, 0.4], [17, 1.6], [19.5, 1.2], [21, 0.3]],
    dishes: [
      dish('pho.tai', 'Phở tái', 55, 'bowl', 0xf0e2b8, ['bo', 'rau'], 1, [
        ...phoStart,
        step('place', 'Xếp thịt bò tái', 0.7, 'bo'),
        ...phoEnd,
      ]),
      dish('pho.dacbiet', 'Phở đặc biệt', 70, 'bowl', 0xf0e2b8, ['bo', 'chagio', 'rau'], 3, [
        ...phoStart,
        step('place', 'Xếp tái, nạm, gầu', 0.9, 'bo'),
        step('place', 'Thêm bò viên', 0.5, 'chagio'),
        ...phoEnd,
      ]),
    ],
  },
];

export function registerFoodStalls(): void {
  for (const stall of foodStalls) registerStall(stall);
}
