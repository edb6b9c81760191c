export { paintAnimal } from './animals';
export { paintLion, paintLionDrum } from './lionDance';
export { paintMotorbike } from './motorbike';
export { motorbikeModelName, motorbikeModels, type MotorbikeModel, type MotorbikeModelName } from './motorbikeModels';
export { NOODLE_SIGN, paintNoodleCart } from './noodleCart';
export { paintBicycle, paintBus, paintCar } from './roadVehicles';
export { paintCargoTrike, paintFlatbedTruck, paintGarbageTruck, paintPolicePickup } from './trucks';
export { paintWheel } from './wheel';
