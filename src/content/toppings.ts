import { toppingCatalog } from './catalogs';
import type { Topping } from './records';

// An absent action means "sprinkle" and an absent time 0.6 s (see buildSteps).
const toppings: Topping[] = [
  { id: 'rau', name: 'Rau thơm', color: 0x4c8b3c, shape: 'leaf', verb: 'Thêm', action: 'place' },
  { id: 'gia', name: 'Giá đỗ', color: 0xf2e6c2, shape: 'sticks', verb: 'Thêm', action: 'place' },
  { id: 'carot', name: 'Cà rốt', color: 0xe07b2a, shape: 'sticks', verb: 'Rắc' },
  { id: 'bo', name: 'Bò xào', color: 0x8d3a24, shape: 'slices', verb: 'Múc', action: 'scoop', time: 0.8 },
  { id: 'trung', name: 'Trứng ốp la', color: 0xf6c343, shape: 'egg', verb: 'Đặt', action: 'place', time: 0.7 },
  { id: 'tuongot', name: 'Tương ớt', color: 0xc0341f, shape: 'drizzle', verb: 'Rưới', action: 'drizzle' },
  { id: 'hen', name: 'Hến xào', color: 0x6d5334, shape: 'shells', verb: 'Múc', action: 'scoop', time: 0.8 },
  { id: 'daup', name: 'Đậu phộng', color: 0xd8a657, shape: 'beans', verb: 'Rắc' },
  { id: 'ruoc', name: 'Ruốc bông', color: 0xd79a4e, shape: 'floss', verb: 'Rắc' },
  { id: 'hanhphi', name: 'Hành phi', color: 0xc98f3f, shape: 'bits', verb: 'Rắc' },
  { id: 'dovang', name: 'Đỗ xanh', color: 0xe2c765, shape: 'mound', verb: 'Thêm', action: 'scoop' },
  { id: 'ga', name: 'Gà xé', color: 0xd9b26a, shape: 'strips', verb: 'Thêm', action: 'place', time: 0.7 },
  { id: 'sua', name: 'Sữa đặc', color: 0xf6ecd8, shape: 'swirl', verb: 'Rót', action: 'pour' },
  { id: 'da', name: 'Đá viên', color: 0xd7ecf7, shape: 'cubes', verb: 'Thêm', action: 'place', time: 0.4 },
  { id: 'tranchau', name: 'Trân châu', color: 0x4a3524, shape: 'pearls', verb: 'Múc', action: 'scoop' },
  { id: 'chagio', name: 'Chả lụa', color: 0xc98a4b, shape: 'slices', verb: 'Kẹp', action: 'place' },
  { id: 'thitnuong', name: 'Thịt nướng', color: 0x9a4a25, shape: 'slices', verb: 'Kẹp', action: 'place', time: 0.7 },
  { id: 'dochua', name: 'Đồ chua', color: 0xe8c86a, shape: 'sticks', verb: 'Kẹp', action: 'place' },
  { id: 'nemnuong', name: 'Nem nướng', color: 0xb4623a, shape: 'rolls', verb: 'Kẹp', action: 'place', time: 0.7 },
  { id: 'bapcai', name: 'Bắp cải', color: 0x8fbf6a, shape: 'strips', verb: 'Thêm', action: 'place' },
  { id: 'pate', name: 'Pa tê', color: 0x9b6a4a, shape: 'drizzle', verb: 'Phết', action: 'drizzle', time: 0.5 },
  { id: 'cavien', name: 'Cá viên', color: 0xd9a55a, shape: 'pearls', verb: 'Gắp', action: 'take', time: 0.6 },
  { id: 'bovien', name: 'Bò viên', color: 0x7a4a30, shape: 'pearls', verb: 'Gắp', action: 'take', time: 0.6 },
  { id: 'xucxich', name: 'Xúc xích', color: 0xc0503a, shape: 'slices', verb: 'Gắp', action: 'take', time: 0.6 },
  { id: 'tuongden', name: 'Tương đen', color: 0x4a2a1c, shape: 'drizzle', verb: 'Rưới', action: 'drizzle' },
  { id: 'xoai', name: 'Xoài xanh', color: 0xc9d86a, shape: 'sticks', verb: 'Thêm', action: 'place' },
  { id: 'trungcut', name: 'Trứng cút', color: 0xf3e9d0, shape: 'egg', verb: 'Đặt', action: 'place', time: 0.5 },
  { id: 'rauram', name: 'Rau răm', color: 0x3f7f3a, shape: 'leaf', verb: 'Thêm', action: 'place' },
  { id: 'sate', name: 'Sa tế', color: 0xb0301e, shape: 'drizzle', verb: 'Trộn', action: 'stir', time: 0.7 },
  { id: 'tac', name: 'Tắc', color: 0xf2a33a, shape: 'bits', verb: 'Vắt', action: 'pour', time: 0.4 },
  { id: 'bothuc', name: 'Bơ', color: 0xf3dc7a, shape: 'drizzle', verb: 'Xào', action: 'stir', time: 0.8 },
  { id: 'tepkho', name: 'Tép khô', color: 0xe0703a, shape: 'bits', verb: 'Rắc' },
  { id: 'hanhla', name: 'Hành lá', color: 0x6fae5a, shape: 'bits', verb: 'Rắc' },
  { id: 'nuoccot', name: 'Nước cốt dừa', color: 0xfbf6ea, shape: 'swirl', verb: 'Rưới', action: 'pour' },
  { id: 'thach', name: 'Thạch', color: 0x7cc5a0, shape: 'cubes', verb: 'Múc', action: 'scoop' },
  { id: 'muoi', name: 'Kem muối', color: 0xf5efe2, shape: 'swirl', verb: 'Rót', action: 'pour' },
];

export function registerToppings(): void {
  for (const topping of toppings) toppingCatalog.add(topping);
}
