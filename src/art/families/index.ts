import { foodFamilies } from './food';
import { goodsFamilies } from './goods';
import { interfaceFamilies } from './interface';
import { peopleFamilies } from './people';
import { propFamilies } from './props';
import { stallFamilies } from './stalls';
import { streetBlockFamilies } from './streetBlocks';
import { streetFurnitureFamilies } from './streetFurniture';
import { vehicleFamilies } from './vehicles';
import { wearableFamilies } from './wearables';

/** Every sprite family; the baker takes them all as its own operations. */
export const allFamilies = {
  ...streetBlockFamilies,
  ...streetFurnitureFamilies,
  ...peopleFamilies,
  ...wearableFamilies,
  ...vehicleFamilies,
  ...stallFamilies,
  ...foodFamilies,
  ...goodsFamilies,
  ...interfaceFamilies,
  ...propFamilies,
};

export type AllFamilies = typeof allFamilies;

export type { DishLook, DishStepLook } from './food';
export type { Eyes } from './people';
export type { SceneProp } from './sceneProps';
export { scenePropSizes } from './sceneProps';
export type { StagePart, StallLook } from '../stalls';
export { lotteryStageSizes, stallStageSizes } from '../stalls';
