// The trade's vehicles all come on the same way: down the far lane heading
// left, their rider mounted, to the kerb x they were given.

import { vehicleKinds } from '../../content';
import type { Sim } from '../Sim';
import type { Person, Vehicle } from '../records';
import { laterVehicleFields } from '../traffic';

declare module '../records' {
  interface Vehicle {
    /** Items a truck carries. */
    cargo?: number;
  }
}

laterVehicleFields('cargo');

export interface KerbRun {
  kind: string;
  /** Entry x, off screen to the right. */
  from: number;
  /** The kerb x it stops at. */
  at: number;
  model: string;
  color: number;
  blink?: boolean;
  /** The load shown on a vehicle that carries one. */
  cargo?: number;
  /** It stops in the kerb lane, hazard lights on: the kerb had no room. */
  double?: boolean;
}

/** Mounts the rider on a new vehicle of the kind and puts both on the street. */
export function driveToKerb(sim: Sim, rider: Person, run: KerbRun): Vehicle {
  const def = vehicleKinds.get(run.kind);
  rider.state = 'riding';
  rider.mounted = true;
  rider.mountT = 1;
  const vehicle = sim.newVehicle({
    defId: def.id,
    x: run.from,
    y: sim.config.laneFarY,
    dir: -1,
    riderId: rider.id,
    exitX: sim.offscreenX(-1, run.at),
    targetX: run.at,
    speed: def.speed,
    length: sim.vehicleLength(run.kind),
    blink: run.blink ?? false,
    model: run.model,
    color: run.color,
  });
  if (run.cargo !== undefined) vehicle.cargo = run.cargo;
  if (run.double) vehicle.doubleParked = true;
  rider.vehicleId = vehicle.id;
  sim.people.push(rider);
  sim.vehicles.push(vehicle);
  return vehicle;
}
