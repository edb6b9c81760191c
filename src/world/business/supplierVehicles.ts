// The vehicles the trade sends down the street: the agent's rider, the
// ingredient tricycle and the garbage truck. Each comes along the far lane
// heading left, its driver mounted, to the kerb place it was given.

import { vehicleKinds } from '../../content';
import type { Sim } from '../Sim';
import { driveToKerb } from './driveToKerb';
import type { Look, Person, Vehicle } from '../records';

export interface SupplierTrip {
  vehicleKind: string;
  /** A fixed model; without one the kind's model is drawn. */
  model?: string;
  look: Look;
  name?: string;
  /** Entry x, off screen. */
  from: number;
  /** The kerb x to park at, given the entry x and the vehicle's length, or null when none is free. */
  park: (start: number, length: number) => number | null;
  slotIndex?: number;
  goodsId?: string;
  qty: number;
  bill?: number;
}

/** Riders of the trade wait as long as their errand takes. */
const SUPPLIER_PATIENCE = 999;

/** Puts the driver and the vehicle on the street; null when there is nowhere to park. */
export function sendSupplier(sim: Sim, trip: SupplierTrip): { person: Person; vehicle: Vehicle } | null {
  const length = sim.vehicleLength(trip.vehicleKind);
  const target = trip.park(trip.from, length);
  if (target === null) return null;
  const cfg = sim.config;
  const person = sim.newPerson('supplier', null, trip.look, trip.from, cfg.laneFarY, -1);
  if (trip.name !== undefined) person.name = trip.name;
  person.patience = SUPPLIER_PATIENCE;
  person.patienceMax = SUPPLIER_PATIENCE;
  person.slotIndex = trip.slotIndex ?? -1;
  person.goodsId = trip.goodsId ?? null;
  person.qty = trip.qty;
  person.stopX = target;
  person.exitX = sim.offscreenX(-1, target);
  if (trip.bill !== undefined) person.bill = trip.bill;

  const kind = trip.vehicleKind;
  const drawn = trip.model === undefined ? sim.pickModel(kind) : { model: trip.model, color: vehicleKinds.get(kind).color };
  const vehicle = driveToKerb(sim, person, { kind, from: trip.from, at: target, ...drawn });
  return { person, vehicle };
}
