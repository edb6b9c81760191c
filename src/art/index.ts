export { ArtBaker, type AtlasSlot, type DrawFn, type PendingBake } from './ArtBaker';
export { markStrict, type ArtCanvas, type ArtHost } from './ArtHost';
export { browserArtHost } from './browserArtHost';
export { evictionAge, isBigKey } from './bakeKeys';
export { hexColor, houseColors, inkColor, paperColor, shadeColor, streetPalette, type StreetColor } from './palette';
export { RoughPainter, type PaintOptions, type Point } from './RoughPainter';
export { floorLayout, houseLots, lampPostsOf, type FloorLayout, type FloorWindow, type HouseLot } from './streetGeometry';
export {
  lotteryStageSizes,
  scenePropSizes,
  stallStageSizes,
  type DishLook,
  type DishStepLook,
  type Eyes,
  type SceneProp,
  type StagePart,
  type StallLook,
} from './families';
export { dishStageState, drawDish, drawTopping, grainMound, toppingSpot, type DishState } from './food';
export { isLady } from './people';
export { starPoints } from './starPoints';
export { drawCart, drawCounter } from './stalls';
export { cityTileKey, tubeHouse, type Landmark, type Overlay, type StreetLayout, type TubeHouse } from './street';
export { motorbikeModels, type MotorbikeModel, type MotorbikeModelName } from './vehicles';
export * from './labels';
export * from './display';
