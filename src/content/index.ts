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
export { addTier, growthTiers, nextTier, registerGrowthTiers, tierDef } from './stalls/growthTiers';
export { nextTierPrice } from './stalls/nextTierPrice';
export { dishById, dishesOf, dishIndex, registerStall } from './stalls/dishIndex';
export {
  buildSteps,
  chairSteps,
  pickUpSteps,
  seatedSteps,
  serviceSteps,
  vesselTemplates,
} from './stalls/serveSteps';
export type { VesselTemplate } from './stalls/serveSteps';
export { addRetailStall, retailItem } from './stalls/retailStalls';
export { noodleCartDish } from './stalls/noodleCartDish';
export { validateContent } from './validateContent';
export type { ContentSet } from './validateContent';
export { chapterTitles } from './story/chapters';
export { fillName } from './story/fillName';
export { activeQuest, completeQuests, maxQuestsPerStep, questMet, questOrder } from './story/questChain';
export type { ActiveQuest } from './story/questChain';
export { prologueCaption, prologueCaptions, prologueTexts } from './story/prologue';
export type { AgeGroup, Resident } from './cast/Resident';
export { callName, pairKey } from './cast/callName';
export {
  generateResidents,
  RESIDENT_COUNT,
  residentFemaleNames,
  residentHair,
  residentMaleNames,
  residentSeed,
  residentShirts,
} from './cast/generateResidents';
export {
  buildingOwnerId,
  buildingOwnerLook,
  CAST_BASE,
  castById,
  castNotes,
  castRoles,
  coreCast,
  heroLook,
  investorCircleSteps,
  investorId,
  lotteryAgentId,
  ownerInvestorTie,
  taxOfficerId,
  taxOfficerLook,
  teacherId,
  towerCircles,
} from './cast/coreCast';
export { loadContent } from './loadContent';

import { loadContent } from './loadContent';

loadContent();
