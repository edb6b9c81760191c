// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { PhoneScene } from '../kinds/phone/PhoneScene';
import { atHour } from './frontFixture';
import { runScene, sceneInit } from './sceneFixture';

describe('the phone shop', () => {
  it.each([
    [300, false],
    [330, false],
    [331, true],
    [452, true],
  ])('at %i px has a technician and repair mat: %s', (shopW, has) => {
    const scene = new PhoneScene(sceneInit(shopW));
    expect(scene.tech !== null).toBe(has);
    expect(scene.matX !== null).toBe(has);
    scene.destroy();
  });

  it('moves its technician to another job every 6 to 10 s, and hides him while the shop is shut', () => {
    const init = sceneInit(452);
    atHour(init.sim, 10);
    const scene = new PhoneScene(init);
    const tech = scene.tech!;
    const gaps: number[] = [];
    let job = scene.job;
    let since = 0;
    runScene(scene, 90, true, (t) => {
      if (scene.job !== job) {
        gaps.push(t - since);
        since = t;
        job = scene.job;
      }
      expect(tech.visible).toBe(true);
    });
    expect(gaps.length).toBeGreaterThanOrEqual(8);
    for (const gap of gaps.slice(1)) {
      expect(gap).toBeGreaterThanOrEqual(6 - 0.05);
      expect(gap).toBeLessThanOrEqual(10 + 0.05);
    }
    runScene(scene, 0.2, false);
    expect(tech.visible).toBe(false);
  });
});
