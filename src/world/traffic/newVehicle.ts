// A new vehicle record, not yet on the street (the caller adds it to
// `vehicles`), with every field it may come to hold laid out from the start.

import { simMethods } from '../extendSim';
import { LaterFields, widenFields } from '../core/layout';
import type { Vehicle } from '../records';

/** What the maker of a vehicle chooses; the rest a new vehicle starts with. */
export type VehicleSpec = Pick<
  Vehicle,
  'defId' | 'x' | 'y' | 'dir' | 'riderId' | 'exitX' | 'targetX' | 'speed' | 'length' | 'blink' | 'model' | 'color'
>;

/** The optional fields of a vehicle: those a concern adds for its own steps. */
export type LaterVehicleField = {
  [K in keyof Vehicle]-?: undefined extends Vehicle[K] ? K : never;
}[keyof Vehicle];

declare module '../Sim' {
  interface Sim {
    /** A moving vehicle with the next id. */
    newVehicle(spec: VehicleSpec): Vehicle;
  }
}

const laterFields = new LaterFields<LaterVehicleField>('vehicle');

/** Registers optional vehicle fields of a concern, which every new vehicle then starts with, unset. */
export function laterVehicleFields(...fields: LaterVehicleField[]): void {
  laterFields.register(fields);
}

simMethods({
  newVehicle(spec: VehicleSpec): Vehicle {
    const vehicle: Vehicle = {
      id: this.nextId++,
      defId: spec.defId,
      x: spec.x,
      y: spec.y,
      dir: spec.dir,
      riderId: spec.riderId,
      exitX: spec.exitX,
      odometer: 0,
      state: 'moving',
      targetX: spec.targetX,
      speed: spec.speed,
      length: spec.length,
      blink: spec.blink,
      model: spec.model,
      color: spec.color,
      ...laterFields.unset,
    };
    widenFields(vehicle);
    return vehicle;
  },
});
