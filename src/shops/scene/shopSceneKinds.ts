import { BarberScene } from '../kinds/barber/BarberScene';
import { CandyScene } from '../kinds/candy/CandyScene';
import { EateryScene } from '../kinds/eatery/EateryScene';
import { GoldsmithScene } from '../kinds/goldsmith/GoldsmithScene';
import { GroceryScene } from '../kinds/grocery/GroceryScene';
import { OpticianScene } from '../kinds/optician/OpticianScene';
import { PharmacyScene } from '../kinds/pharmacy/PharmacyScene';
import { PhoneScene } from '../kinds/phone/PhoneScene';
import { RiceScene } from '../kinds/rice/RiceScene';
import { StationeryScene } from '../kinds/stationery/StationeryScene';
import { TailorScene } from '../kinds/tailor/TailorScene';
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
  glasses: (init) => new OpticianScene(init),
  gold: (init) => new GoldsmithScene(init),
  phone: (init) => new PhoneScene(init),
  candy: (init) => new CandyScene(init),
  rice: (init) => new RiceScene(init),
  stationery: (init) => new StationeryScene(init),
  tailor: (init) => new TailorScene(init),
};

/** The interior kinds that have a scene of their own. */
export const sceneKinds = (): string[] => Object.keys(shopSceneKinds);

/** A new scene for the interior kind, or null when the kind has none. */
export function createShopScene(interior: string, init: ShopSceneInit): ShopLife | null {
  return shopSceneKinds[interior]?.(init) ?? null;
}
