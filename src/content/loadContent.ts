import { registerCustomerKinds } from './customerKinds';
import { registerDialogueLines } from './dialogue/index';
import { registerGoods } from './goods';
import { registerShops } from './shops';
import { registerGrowthTiers } from './stalls/growthTiers';
import { registerFoodStalls } from './stalls/foodStalls';
import { registerRetailStalls } from './stalls/retailStalls';
import { registerQuests } from './story/quests';
import { registerStoryFrames } from './story/storyFrames';
import { registerToppings } from './toppings';
import { validateContent } from './validateContent';
import { registerVehicleKinds } from './vehicleKinds';

let loaded = false;

/**
 * Fills every catalog once, in the fixed order that `list()` then returns:
 * the world's weighted picks walk the catalogs in this order, so it must never change.
 */
export function loadContent(): void {
  if (loaded) return;
  loaded = true;
  registerGrowthTiers();
  registerToppings();
  registerVehicleKinds();
  registerCustomerKinds();
  registerGoods();
  registerQuests();
  registerDialogueLines();
  registerShops();
  registerStoryFrames();
  registerFoodStalls();
  registerRetailStalls();
  validateContent();
}
