// What a vehicle kind looks like on the road: its length, how wide it sits
// in its lane, whether it weaves like a two-wheeler, and its model and paint.

import { vehicleKinds } from '../../content';
import type { VehicleShape } from '../../content';
import { simMethods } from '../extendSim';
import { pick } from '../core/pick';
import type { Sim } from '../Sim';
import type { Vehicle } from '../records';

declare module '../Sim' {
  interface Sim {
    /** Length in px of a vehicle of that kind. */
    vehicleLength(kindId: string): number;
    /** A model and colour of the kind, drawn by the model weights. */
    pickModel(kindId: string): { model: string; color: number };
  }
}

const lengths: Partial<Record<VehicleShape, number>> = {
  car: 380,
  bicycle: 170,
  cargo: 300,
  garbage: 420,
  truck: 470,
  bus: 820,
};
const OTHER_LENGTH = 200;
// Tables rather than comparisons: a shape first met late in a run then
// leaves the optimised code of the traffic's steps as it is.
const twoWheelers: ReadonlySet<VehicleShape> = new Set(['bike', 'bicycle']);
/** Half of the width a vehicle takes across its lane, by shape; any other shape takes `OTHER_HALF`. */
const halfWidths: ReadonlyMap<VehicleShape, number> = new Map([
  ['bike', 16],
  ['bicycle', 16],
  ['car', 38],
]);
const OTHER_HALF = 46;

/** The shape of a kind; a kind missing from the catalog counts as `missing`, on the road a car. */
export function shapeOf(kindId: string, missing: VehicleShape = 'car'): VehicleShape {
  // Asked several times a step for every vehicle: one look into the catalog's map.
  return vehicleKinds.items.get(kindId)?.shape ?? missing;
}

export function isTwoWheeler(vehicle: Vehicle): boolean {
  return twoWheelers.has(shapeOf(vehicle.defId));
}

/** Half of the width a vehicle takes across its lane, for side-by-side tests. */
export function halfWidth(vehicle: Vehicle): number {
  return halfWidths.get(shapeOf(vehicle.defId)) ?? OTHER_HALF;
}

function drawModel(sim: Sim, kindId: string): { model: string; color: number } {
  const def = vehicleKinds.get(kindId);
  const models = def.models;
  if (!models || models.length === 0) return { model: def.shape, color: def.color };
  const total = models.reduce((sum, m) => sum + m.weight, 0);
  let u = sim.rand() * total;
  for (const choice of models) {
    u -= choice.weight;
    if (u < 0) return { model: choice.model, color: pick(sim, choice.colors) };
  }
  return { model: models[0].model, color: models[0].colors[0] };
}

simMethods({
  vehicleLength(kindId: string): number {
    return lengths[shapeOf(kindId, 'none')] ?? OTHER_LENGTH;
  },

  pickModel(kindId: string): { model: string; color: number } {
    return drawModel(this, kindId);
  },
});
