// The catalogs and record types come first: the dialogue lines import them back from here
// while the load below runs, so they must be bound before it.
export { Registry } from './Registry';
export type { Identified } from './Registry';
export {
  customerKinds,
  dialogueLines,
  goodsCatalog,
  questCatalog,
  shopCatalog,
  stallCatalog,
  storyFrames,
  toppingCatalog,
  vehicleKinds,
} from './catalogs';
export type {
  BikeModelChoice,
  Curve,
  CurvePoint,
  CustomerKind,
  DialogueLine,
  Dish,
  GoodsArt,
  GoodsDef,
  GoodsLevel,
  GoodsSupplier,
  GrowthTier,
  Quest,
  QuestWorld,
  ServeKind,
  ServeStep,
  ShopCarry,
  ShopDef,
  Span,
  StallArt,
  StallDef,
  StoryFrame,
  Topping,
  Vessel,
  VehicleDef,
  VehicleShape,
} from './records';
export { commonBikeModels } from './vehicleKinds';
export { curveAt } from './curveAt';
export { goodsLevel } from './goods';
export { addShop, openingWindows, shopKeeperLooks } from './shops';
export type { ShopOverrides } from './shops';
export { loadContent } from './loadContent';

import { loadContent } from './loadContent';

loadContent();
