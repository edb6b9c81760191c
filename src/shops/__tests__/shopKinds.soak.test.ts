// @vitest-environment happy-dom
import { afterAll, describe, expect, it, vi } from 'vitest';
import { createShopScene } from '../scene/shopSceneKinds';
import { ScriptShopScene } from '../script/ScriptShopScene';
import { StepShopScene } from '../step/StepShopScene';
import { atHour } from './frontFixture';
import { runScene, sceneInit, sceneShops, SX } from './sceneFixture';

const SECS_PER_HOUR = 20;
const error = vi.spyOn(console, 'error');
afterAll(() => error.mockRestore());

describe.each(sceneShops().map((shop) => [shop.id, shop] as const))('the %s scene through a day', (_id, shop) => {
  it.each([
    [300, false],
    [452, false],
    [300, true],
    [452, true],
  ])('at %i px, raining %s, plays every hour from 5 to 22 without a fault, its keeper inside the shop', (shopW, rain) => {
    error.mockClear();
    const init = sceneInit(shopW, undefined, shop);
    init.sim.weather.rain = rain ? 0.8 : 0;
    const scene = createShopScene(shop.interior, init);
    expect(scene).not.toBeNull();
    const keeper = init.keeper;
    let outside = 0;
    const played = new Set<string>();
    for (let hour = 5; hour < 22; hour++) {
      atHour(init.sim, hour + 0.5);
      runScene(scene!, SECS_PER_HOUR, true, () => {
        if (keeper.x < SX - 1 || keeper.x > SX + shopW + 1) outside++;
        const running = scene instanceof StepShopScene ? scene.cur?.act.id : scene instanceof ScriptShopScene ? scene.cur?.id : null;
        if (running) played.add(running);
      });
    }
    expect(played.size).toBeGreaterThan(8);
    runScene(scene!, 2, false);
    expect(error.mock.calls.filter((call) => String(call[0]).startsWith('shopact'))).toEqual([]);
    expect(outside).toBe(0);
    scene!.destroy();
  });
});
