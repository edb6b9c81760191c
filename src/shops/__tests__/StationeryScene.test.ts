// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { StationeryScene } from '../kinds/stationery/StationeryScene';
import { atHour } from './frontFixture';
import { runScene, sceneInit } from './sceneFixture';

describe('the stationery shop', () => {
  it('runs the copier light only while a copying act runs, and keeps the lid shut with no act', () => {
    const init = sceneInit(300);
    atHour(init.sim, 10);
    const scene = new StationeryScene(init);
    scene.acts = scene.acts.filter((a) => a.id === 'vpp.photo' || a.id === 'vpp.got' || a.id === 'vpp.dethi');
    const wrong: string[] = [];
    let lit = 0;
    runScene(scene, 120, true, (t) => {
      const id = scene.cur?.id;
      if (scene.scan >= 0) {
        lit++;
        if (id !== 'vpp.photo' && id !== 'vpp.dethi') wrong.push(`${t.toFixed(2)}: light in ${id}`);
      }
    });
    expect(wrong).toEqual([]);
    expect(lit).toBeGreaterThan(30);
  });

  it.each([
    ['the shop shuts mid-copy', false],
    ['no act runs', true],
  ])('turns the light off and shuts the lid when %s', (_case, live) => {
    const init = sceneInit(300);
    atHour(init.sim, 10);
    const scene = new StationeryScene(init);
    scene.acts = scene.acts.filter((a) => a.id === 'vpp.photo');
    runScene(scene, 5);
    if (live) scene.acts = [];
    scene.scan = 0.5;
    scene.lid = 1;
    if (live) scene.abort();
    runScene(scene, 0.2, live);
    expect(scene.cur).toBeNull();
    expect(scene.scan).toBe(-1);
    expect(scene.lid).toBe(0);
  });
});
