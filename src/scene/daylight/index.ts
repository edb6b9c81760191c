export { daylightAt } from './daylightAt';
export { daylightKeys, type Daylight, type DaylightKey } from './daylightKeys';
export { mixColour } from './mixColour';
