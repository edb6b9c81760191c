import { stallCatalog } from '../catalogs';
import type { Dish, StallDef } from '../records';

/** Every dish by id; dish ids are unique over all stalls. */
export const dishIndex = new Map<string, Dish>();

/** The first dish id of the stall that is already indexed (or repeated within the stall). */
function firstTakenDishId(stall: StallDef): string | null {
  const fresh = new Set<string>();
  for (const dish of stall.dishes) {
    if (dishIndex.has(dish.id) || fresh.has(dish.id)) return dish.id;
    fresh.add(dish.id);
  }
  return null;
}

/** Registers a stall kind and indexes its dishes; a refused stall leaves no trace in either. */
export function registerStall(stall: StallDef): StallDef {
  const taken = stallCatalog.has(stall.id) ? null : firstTakenDishId(stall);
  if (taken !== null) throw new Error(`Món trùng id: ${taken}`);
  stallCatalog.add(stall);
  for (const dish of stall.dishes) dishIndex.set(dish.id, dish);
  return stall;
}

export function dishById(id: string): Dish {
  const dish = dishIndex.get(id);
  if (!dish) throw new Error(`Không có món id "${id}"`);
  return dish;
}

/** The stall's dishes sold at that tier and below, in menu order. */
export function dishesOf(stallId: string, tier = 1): Dish[] {
  return stallCatalog.get(stallId).dishes.filter((dish) => (dish.tier ?? 1) <= tier);
}
