import { registerCustomerKinds } from './customerKinds';
import { registerGoods } from './goods';
import { registerShops } from './shops';
import { registerToppings } from './toppings';
import { registerVehicleKinds } from './vehicleKinds';

let loaded = false;

/**
 * Fills every catalog once, in the fixed order that `list()` then returns:
 * the world's weighted picks walk the catalogs in this order, so it must never change.
 */
export function loadContent(): void {
  if (loaded) return;
  loaded = true;
  registerToppings();
  registerVehicleKinds();
  registerCustomerKinds();
  registerGoods();
  registerShops();
}
