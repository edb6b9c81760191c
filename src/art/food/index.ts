export { dishStageState, finishedDish } from './dishState';
export type { DishLook, DishState, DishStepLook } from './dishLook';
export { drawDish } from './drawDish';
export { grainMound } from './grainMound';
export { drawTopping } from './toppingShapes';
export { toppingSpot } from './toppingSpot';
