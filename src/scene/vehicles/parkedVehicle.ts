import type { Vehicle } from '../../world';
import type { VehicleLook } from './vehicleBody';

/** Scenery vehicles are no record of the world; their id marks them so. */
const SCENERY_ID = -1;

/**
 * A vehicle that is part of the scenery, such as the police yard's parked
 * pickup: a record of its own for a vehicle view to draw, standing still
 * with its engine, blinkers and siren off.
 */
export function parkedVehicle(look: VehicleLook, x: number, y: number, dir: -1 | 1 = 1): Vehicle {
  return {
    id: SCENERY_ID, ...look, x, y, dir, riderId: -1, exitX: x, odometer: 0, state: 'parked',
    targetX: null, speed: 0, length: 0, blink: false, siren: false,
  };
}
