// Traffic and vehicles: the road's lanes, the light and the zebra, the bus
// line and the traffic officer.

import './newVehicle';
import './shapes';
import './light';
import './parkSpot';
import './doublePark';
import './roadRules';
import './riders';
import './zebra';
import './officer';
import './updateVehicles';

export { stepBusLine, waitForBus } from './bus';
export type { LightColour } from './light';
export { zebraCentre } from './pedestrians';
export { halfWidth, isTwoWheeler, shapeOf } from './shapes';
export { laterVehicleFields } from './newVehicle';
