// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { GroceryScene } from '../kinds/grocery/GroceryScene';
import { atHour } from './frontFixture';
import { runScene, sceneInit } from './sceneFixture';

describe('the grocery', () => {
  it('gets a delivery 8 to 16 s after it opens with one case outside, three cases unloaded, the next only 40 to 80 s later', () => {
    const init = sceneInit(452);
    atHour(init.sim, 10);
    const scene = new GroceryScene(init);
    scene.acts = scene.acts.filter((a) => a.id !== 'taphoa.beket');
    let arrivedAt = -1;
    let leftAt = -1;
    let peak = 0;
    let nextWait = -1;
    runScene(scene, 60, true, (t) => {
      if (arrivedAt < 0 && scene.drop === 'rideIn') arrivedAt = t;
      if (leftAt < 0 && arrivedAt > 0 && scene.drop === 'wait') {
        leftAt = t;
        nextWait = scene.dt0;
      }
      peak = Math.max(peak, scene.stackN);
    });
    expect(arrivedAt).toBeGreaterThanOrEqual(8);
    expect(arrivedAt).toBeLessThanOrEqual(17);
    expect(peak).toBe(4);
    expect(leftAt).toBeGreaterThan(arrivedAt);
    expect(nextWait).toBeGreaterThanOrEqual(40);
    expect(nextWait).toBeLessThanOrEqual(80);
    expect(scene.load).toBe(0);
  });

  it.each([false, true])('keeps its stocks in bounds through a day (rain %s)', (rain) => {
    const init = sceneInit(rain ? 300 : 452);
    init.sim.weather.rain = rain ? 0.8 : 0;
    const scene = new GroceryScene(init);
    const wrong: string[] = [];
    for (let hour = 5; hour < 22; hour++) {
      atHour(init.sim, hour + 0.5);
      runScene(scene, 40, true, () => {
        const { stackN, insideN, gasN, jugN } = scene;
        if (stackN < 0 || stackN > 4 || insideN < 0 || insideN > 4 || gasN < 0 || gasN > 2 || jugN < 0 || jugN > 2) {
          wrong.push(`${hour}: ${stackN} ${insideN} ${gasN} ${jugN}`);
        }
      });
    }
    expect(wrong).toEqual([]);
    expect(scene.recentGuest.length + scene.recentChore.length).toBeGreaterThan(4);
  });
});
