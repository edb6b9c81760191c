import { Container } from 'pixi.js';
import { Rig } from '../../figures';
import { testArt } from '../../figures/__tests__';
import { shopCatalog, type ShopDef } from '../../content';
import type { Sim } from '../../world';
import { sceneKinds } from '../scene/shopSceneKinds';
import type { ShopFrame, ShopSceneInit } from '../shopFrame';
import { shopHouse, shopWorld } from './frontFixture';

export const SX = 1000;

/** The shops whose interior has a scene of its own. */
export function sceneShops(): ShopDef[] {
  const kinds = sceneKinds();
  return shopCatalog.list().filter((shop) => kinds.includes(shop.interior));
}

/** A scene's init over a shop opening of that width at x 1000, of that shop (a stationery shop unless told). */
export function sceneInit(shopW: number, sim: Sim = shopWorld(), shop?: ShopDef): ShopSceneInit {
  const art = testArt();
  const found = shopHouse(sim, 'stationery');
  const house = { ...found, shop: shop ?? found.shop, shopX: SX, shopW, door: SX + shopW / 2 };
  const keeper = new Rig(art, house.shop.keeper);
  keeper.position.set(SX + 0.62 * shopW, 1140);
  keeper.scale.set(0.72);
  const depth = new Container({ sortableChildren: true });
  return { art, sim, house, sx: SX, shopW, back: new Container(), front: new Container({ sortableChildren: true }), depth, keeper, seed: 5 };
}

/** Runs a scene for some seconds of live frames (or closed ones). */
export function runScene(scene: { update(frame: ShopFrame): boolean }, secs: number, live = true, each?: (t: number) => void) {
  const dt = 1 / 30;
  let t = 0;
  for (let n = Math.round(secs / dt); n > 0; n--) {
    t += dt;
    scene.update({ t, dt, live, keeperHere: true, shopper: null });
    each?.(t);
  }
}
