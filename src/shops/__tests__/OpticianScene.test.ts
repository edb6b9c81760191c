// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { OpticianScene } from '../kinds/optician/OpticianScene';
import { atHour } from './frontFixture';
import { runScene, sceneInit } from './sceneFixture';

describe('the optician', () => {
  it.each([
    [300, 28, 0],
    [452, 150, 1],
  ] as const)('at %i px hangs the eye chart %i units in on half %i', (shopW, x, half) => {
    const scene = new OpticianScene(sceneInit(shopW));
    expect(scene.chartX).toBeCloseTo(scene.ix(x, half));
    scene.destroy();
  });

  it.each(['gl.sun', 'gl.eyetest', 'gl.kid'])('sends the customer of %s off wearing the glasses bought', (id) => {
    const init = sceneInit(452);
    atHour(init.sim, 10);
    const scene = new OpticianScene(init);
    scene.acts = scene.acts.filter((a) => a.id === id || a.id === 'gl.order');
    let leftWearing = 0;
    let leftBare = 0;
    const seen = new Set<unknown>();
    runScene(scene, 90, true, () => {
      for (const g of scene.pool2) {
        if (g.phase !== 'out' || seen.has(g) || g.lead) continue;
        const wearer = id === 'gl.kid' ? scene.pool2.find((k) => k.lead === g) : g;
        if (!wearer) continue;
        seen.add(g);
        if (wearer.worn.length > 0) leftWearing++;
        else leftBare++;
      }
    });
    expect(leftWearing).toBeGreaterThan(0);
    expect(leftBare).toBe(0);
  });
});
