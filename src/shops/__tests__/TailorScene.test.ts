// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { MAX_FOLDED, MAX_HUNG, TailorScene } from '../kinds/tailor/TailorScene';
import { atHour } from './frontFixture';
import { runScene, sceneInit } from './sceneFixture';

const SEWING = new Set(['maydo.may', 'maydo.hat', 'maydo.daykeo']);

describe('the tailor', () => {
  it('moves the machine needle only in frames in which a sewing act runs', () => {
    const init = sceneInit(452);
    atHour(init.sim, 9);
    const scene = new TailorScene(init);
    scene.acts = scene.acts.filter((a) => ['maydo.may', 'maydo.catvai', 'maydo.tra'].includes(a.id));
    let moved = 0;
    const wrong: string[] = [];
    runScene(scene, 90, true, (t) => {
      if (scene.needleDrop === 0) return;
      moved++;
      if (!SEWING.has(scene.cur?.id ?? '')) wrong.push(`${t.toFixed(2)}: ${scene.cur?.id}`);
    });
    expect(wrong).toEqual([]);
    expect(moved).toBeGreaterThan(30);
  });

  it.each([false, true])('keeps its folds and shirts in bounds through a day (rain %s)', (rain) => {
    const init = sceneInit(rain ? 300 : 452);
    init.sim.weather.rain = rain ? 0.8 : 0;
    const scene = new TailorScene(init);
    const wrong: string[] = [];
    const seen = new Set<string>();
    for (let hour = 8; hour < 18; hour++) {
      atHour(init.sim, hour + 0.5);
      runScene(scene, 40, true, () => {
        seen.add(`${scene.foldN}/${scene.hung}`);
        if (scene.foldN < 0 || scene.foldN > MAX_FOLDED || scene.hung < 0 || scene.hung > MAX_HUNG) wrong.push(`${hour}: ${scene.foldN} ${scene.hung}`);
      });
    }
    expect(wrong).toEqual([]);
    expect(seen.size).toBeGreaterThan(1);
  });
});
