import { vehicleKinds } from './catalogs';
import type { BikeModelChoice, VehicleDef } from './records';

/** The motorbikes of the street, shared by "xemay" and "xemay2", picked by weight. */
export const commonBikeModels: readonly BikeModelChoice[] = [
  { model: 'wave', colors: [0xd9544d, 0x3c3a38, 0x3f7fb5, 0xf4f4f0], weight: 5 },
  { model: 'vision', colors: [0xa8d5c2, 0xf2b8a2, 0xf4f4f0, 0xe7c6de], weight: 4 },
  { model: 'sh', colors: [0xf4f4f0, 0x3c3a38, 0x8f9aa3], weight: 3 },
  { model: 'dream', colors: [0x8a3a30, 0x6b5136], weight: 2 },
  { model: 'cub', colors: [0xf3ead6, 0x7fb6d9, 0xd9544d], weight: 2 },
  { model: 'exciter', colors: [0x2f6fae, 0xd9544d, 0x3c3a38], weight: 2 },
  { model: 'do', colors: [0x7cb342, 0xe0473c, 0x8b6cc4], weight: 1 },
];

const vehicles: VehicleDef[] = [
  { id: 'bo', name: 'Đi bộ', speed: 150, parkOffset: 0, shape: 'none', color: 0x000000 },
  { id: 'xedap', name: 'Xe đạp', speed: 230, parkOffset: 90, shape: 'bicycle', color: 0x3aa17e },
  { id: 'xemay', name: 'Xe máy', speed: 520, parkOffset: 150, shape: 'bike', color: 0xe0574a, models: commonBikeModels },
  { id: 'xemay2', name: 'Xe số', speed: 470, parkOffset: 150, shape: 'bike', color: 0x3f7fb5, models: commonBikeModels },
  {
    id: 'xedaily',
    name: 'Xe đại lý',
    speed: 480,
    parkOffset: 150,
    shape: 'bike',
    color: 0x6b8f71,
    models: [{ model: 'dream', colors: [0x6b8f71], weight: 1 }],
  },
  { id: 'oto', name: 'Ô tô', speed: 440, parkOffset: 240, shape: 'car', color: 0x5b8fb9 },
  { id: 'xebagac', name: 'Xe ba gác chở nguyên liệu', speed: 360, parkOffset: 160, shape: 'cargo', color: 0x6b8f71 },
  { id: 'xerac', name: 'Xe rác', speed: 300, parkOffset: 200, shape: 'garbage', color: 0x3f9a5a },
  { id: 'xetai', name: 'Xe tải nhỏ', speed: 320, parkOffset: 200, shape: 'truck', color: 0x3f7fb5 },
  { id: 'xebuyt', name: 'Xe buýt', speed: 330, parkOffset: 0, shape: 'bus', color: 0x2f8f5a },
  { id: 'xecanhsat', name: 'Xe bán tải cảnh sát', speed: 330, parkOffset: 200, shape: 'truck', color: 0xf4f6f8 },
  { id: 'xedienluc', name: 'Xe điện lực', speed: 320, parkOffset: 200, shape: 'truck', color: 0xf08a2e },
  { id: 'xesang', name: 'Xe sang', speed: 400, parkOffset: 240, shape: 'car', color: 0x2b2f36 },
];

export function registerVehicleKinds(): void {
  for (const vehicle of vehicles) vehicleKinds.add(vehicle);
}
