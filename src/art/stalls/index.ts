export { drawCart, paintStall } from './cart';
export { drawCounter, paintCounterFront } from './counter';
export { lotteryStageSizes, paintLotteryStand } from './lotteryStand';
export { interiorWalls, paintShopInterior } from './shopInteriors';
export { paintStallStage, stallStageSizes, type StageTier } from './stallStages';
export type { StagePart, StallLook } from './stallLook';
