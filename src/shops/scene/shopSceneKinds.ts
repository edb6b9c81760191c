import { BarberScene } from '../kinds/barber/BarberScene';
import { EateryScene } from '../kinds/eatery/EateryScene';
import { GroceryScene } from '../kinds/grocery/GroceryScene';
import { PharmacyScene } from '../kinds/pharmacy/PharmacyScene';
import type { ShopLife, ShopSceneInit } from '../shopFrame';

type SceneMaker = (init: ShopSceneInit) => ShopLife;

/**
 * The shop scene of each interior kind. A kind without one (the motorbike
 * repair shop works on the sidewalk instead) has its keeper animated by the
 * front.
 */
const shopSceneKinds: Readonly<Record<string, SceneMaker>> = {
  pharmacy: (init) => new PharmacyScene(init),
  grocery: (init) => new GroceryScene(init),
  barber: (init) => new BarberScene(init),
  pho: (init) => new EateryScene(init),
};

/** The interior kinds that have a scene of their own. */
export const sceneKinds = (): string[] => Object.keys(shopSceneKinds);

/** A new scene for the interior kind, or null when the kind has none. */
export function createShopScene(interior: string, init: ShopSceneInit): ShopLife | null {
  return shopSceneKinds[interior]?.(init) ?? null;
}
