// The contact-sheet pictures of the vehicles: every shape and motorbike
// model, and the trucks of the street's scenes with their loads, crane,
// towed bikes and lights.

import type { ArtBaker } from '../../../art';
import { Sim, type Vehicle } from '../../../world';
import { SheetCell } from '../../stalls';
import { VehicleView } from '../VehicleView';

const SEED = 20260925;
/** Every cell is as wide on the sheet; a vehicle's window is sized to its length. */
const CELL_W = 488;
const CELL_ASPECT = 0.45;
const AT_X = 1000;
/** How far a moving vehicle's odometer runs each frame. */
const ROLL_PER_FRAME = 6;

type VehicleCase = [caption: string, fields: Partial<Vehicle>];

const cases: VehicleCase[] = [
  ['Xe máy wave · xi-nhan', { defId: 'xemay', model: 'wave', color: 0xd9544d, blink: true }],
  ['Xe máy cub', { defId: 'xemay', model: 'cub', color: 0x7fb6d9 }],
  ['Xe máy dream', { defId: 'xemay2', model: 'dream', color: 0x8a3a30 }],
  ['Xe tay ga SH', { defId: 'xemay', model: 'sh', color: 0xf4f4f0 }],
  ['Xe tay ga vision', { defId: 'xemay', model: 'vision', color: 0xa8d5c2, dir: -1 }],
  ['Xe côn exciter', { defId: 'xemay', model: 'exciter', color: 0x2f6fae }],
  ['Xe độ', { defId: 'xemay', model: 'do', color: 0x8b6cc4 }],
  ['Mẫu lạ → wave', { defId: 'xemay', model: 'vespa', color: 0x3c3a38 }],
  ['Xe đạp', { defId: 'xedap', model: 'bicycle', color: 0x3aa17e }],
  ['Ô tô · xi-nhan', { defId: 'oto', model: 'car', color: 0x5b8fb9, blink: true }],
  ['Xe sang', { defId: 'xesang', model: 'car', color: 0x2b2f36, dir: -1 }],
  ['Xe ba gác chở hàng', { defId: 'xebagac', model: 'cargo', color: 0x6b8f71 }],
  ['Xe rác', { defId: 'xerac', model: 'garbage', color: 0x3f9a5a, state: 'parked' }],
  ['Xe tải đội giao · 2 bộ bàn', { defId: 'xetai', model: 'truck', color: 0x3f7fb5, cargo: 2, state: 'parked', blink: true }],
  ['Xe thu mua thanh lý · 4 bộ bàn', { defId: 'xetai', model: 'truck', color: 0x8a6a4a, cargo: 4, state: 'parked' }],
  ['Xe cẩu cưỡng chế · 3 xe trên sàn', {
    defId: 'xetai', model: 'tow', color: 0xf2b635, blink: true, state: 'parked',
    bed: [{ defId: 'xemay', model: 'sh', color: 0x3c3a38 }, { defId: 'xedap', model: 'bicycle', color: 0x3aa17e }, { defId: 'xemay', model: 'wave', color: 0xd9544d }],
  }],
  ['Xe cảnh sát · còi bật · 5 bàn tịch thu', { defId: 'xecanhsat', model: 'truck', color: 0xf4f6f8, cargo: 5, dir: -1 }],
  ['Xe cảnh sát · tắt còi', { defId: 'xecanhsat', model: 'truck', color: 0xf4f6f8, siren: false, state: 'parked' }],
  ['Xe điện lực', { defId: 'xedienluc', model: 'truck', color: 0xf08a2e }],
  ['Xe buýt', { defId: 'xebuyt', model: 'bus', color: 0x2f8f5a, dir: -1 }],
  ['Xe máy ngã', { defId: 'xemay', model: 'wave', color: 0xe0574a, fallen: true, tilt: 0.35, state: 'parked' }],
];

function vehicleCell(art: ArtBaker, [caption, fields]: VehicleCase): SheetCell {
  const sim = new Sim(undefined, SEED);
  const vehicle: Vehicle = {
    id: sim.nextId++, defId: 'xemay', x: AT_X, y: sim.config.laneNearY, dir: 1, riderId: -1, exitX: 0, odometer: 0,
    state: 'moving', targetX: null, speed: 0, length: sim.vehicleLength(fields.defId ?? 'xemay'), blink: false, model: 'wave', color: 0xe0574a,
    ...fields,
  };
  sim.vehicles.push(vehicle);
  const w = Math.max(480, vehicle.length + 260);
  const h = w * CELL_ASPECT;
  const cell = new SheetCell(sim, caption, { x: AT_X - w / 2, y: vehicle.y + 70 - h, w, h, scale: CELL_W / w });
  const view = new VehicleView(vehicle, art, cell.depth);
  cell.steps.push((t) => {
    if (vehicle.state === 'moving') vehicle.odometer += ROLL_PER_FRAME;
    view.update(vehicle, t);
  });
  return cell;
}

export function vehicleCells(art: ArtBaker): SheetCell[] {
  return cases.map((c) => vehicleCell(art, c));
}
