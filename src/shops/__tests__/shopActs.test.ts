// @vitest-environment happy-dom
import { afterAll, describe, expect, it, vi } from 'vitest';
import { shopCatalog } from '../../content';
import { createShopScene } from '../scene/shopSceneKinds';
import { ScriptShopScene } from '../script/ScriptShopScene';
import { StepShopScene } from '../step/StepShopScene';
import type { ShopLife } from '../shopFrame';
import { atHour } from './frontFixture';
import { runScene, sceneInit, sceneShops, SX } from './sceneFixture';

const error = vi.spyOn(console, 'error');
afterAll(() => error.mockRestore());

interface ActInfo {
  id: string;
  guest: boolean;
  hours?: readonly [number, number];
  rain?: boolean;
}

function actsOf(scene: ShopLife): ActInfo[] {
  if (scene instanceof StepShopScene) return scene.acts.map((a) => ({ id: a.id, guest: a.guest !== undefined, hours: a.hours, rain: a.rain }));
  const script = scene as ScriptShopScene;
  return script.acts.map((a) => ({ id: a.id, guest: a.cast !== undefined, hours: a.hours, rain: a.weather === undefined ? undefined : a.weather === 'rain' }));
}

/** Leaves the scene one act and reports whether it ran and ended. */
function playAlone(scene: ShopLife, id: string, secs: number, each: () => void): { ran: boolean; ended: boolean } {
  let ran = false;
  let ended = false;
  const running = () => (scene instanceof StepShopScene ? scene.cur?.act.id : (scene as ScriptShopScene).cur?.id);
  if (scene instanceof StepShopScene) scene.acts = scene.acts.filter((a) => a.id === id);
  else {
    const script = scene as ScriptShopScene;
    script.acts = script.acts.filter((a) => a.id === id);
    script.guestIn = 0.5;
  }
  runScene(scene, secs, true, () => {
    each();
    const now = running();
    if (now === id) ran = true;
    else if (ran) ended = true;
  });
  return { ran, ended };
}

const kindActs = sceneShops().flatMap((shop) => {
  const scene = createShopScene(shop.interior, sceneInit(452, undefined, shop)) as ShopLife;
  const list = actsOf(scene).map((a) => [shop.id, a] as const);
  scene.destroy();
  return list;
});

describe('the acts of each shop kind', () => {
  it.each([
    ['taphoa', 21, 19],
    ['nhathuoc', 19, 21],
    ['cattoc', 17, 8],
    ['pho', 18, 3],
    ['comtam', 17, 3],
    ['kinhmat', 16, 16],
    ['tiemvang', 19, 15],
    ['dienthoai', 17, 18],
    ['banhkeo', 20, 14],
    ['gao', 20, 14],
    ['vpp', 16, 16],
    ['maydo', 21, 12],
  ])('the %s shop has %i chores and %i guest acts, each id once', (kind, chores, guests) => {
    const acts = kindActs.filter(([k]) => k === kind).map(([, a]) => a);
    expect(acts.filter((a) => !a.guest).length).toBe(chores);
    expect(acts.filter((a) => a.guest).length).toBe(guests);
    expect(new Set(acts.map((a) => a.id)).size).toBe(acts.length);
  });
});

describe.each([300, 452])('every act of every shop kind at %i px', (shopW) => {
  it.each(kindActs)('%s plays %o alone, to its end, without a fault, its keeper inside', (id, info) => {
    error.mockClear();
    const shop = shopCatalog.get(id)!;
    const init = sceneInit(shopW, undefined, shop);
    atHour(init.sim, info.hours ? (info.hours[0] + info.hours[1]) / 2 : 10);
    init.sim.weather.rain = info.rain ? 0.8 : 0;
    const scene = createShopScene(shop.interior, init) as ShopLife;
    const gated = scene instanceof StepShopScene ? scene.acts.find((a) => a.id === info.id)?.when : (scene as ScriptShopScene).acts.find((a) => a.id === info.id)?.ok;
    let outside = 0;
    const keeper = init.keeper;
    const { ran, ended } = playAlone(scene, info.id, 70, () => {
      if (keeper.x < SX - 1 || keeper.x > SX + shopW + 1) outside++;
    });
    if (!gated) {
      expect(ran).toBe(true);
      expect(ended).toBe(true);
    }
    expect(error.mock.calls.filter((call) => String(call[0]).startsWith('shopact'))).toEqual([]);
    expect(outside).toBe(0);
    scene.destroy();
  });
});
