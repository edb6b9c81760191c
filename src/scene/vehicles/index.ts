// The vehicles of the street: each body by its shape with its wheels,
// blinkers, the police pickup's lights, a truck's load, the tow crane and
// the bikes on its bed.

export { VehicleView } from './VehicleView';
export { POLICE_KIND, blinkerSpots, drawnShape, motorbikeModelOf, vehicleBody, type VehicleBody, type VehicleLook, type Wheels } from './vehicleBody';
export { TOW_MODEL } from './towCrane';
export { parkedVehicle } from './parkedVehicle';
export { lightState, type LightState } from './policeLights';
export { vehicleCells } from './dev/vehicleCells';
