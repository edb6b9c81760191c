export { FrontRow } from './front/FrontRow';
export { ShopFront } from './front/ShopFront';
export { RepairBay } from './repair/RepairBay';
export type { ShopFrame, ShopLife, ShopSceneInit } from './shopFrame';
export { gearKey, neighbourGear, type GearCarry, type GearEntry } from './front/neighbourGear';
