// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { MAX_PALLET, MAX_PILE, RiceScene } from '../kinds/rice/RiceScene';
import { atHour } from './frontFixture';
import { runScene, sceneInit } from './sceneFixture';

const TAKES_A_SACK = ['gao.nguyenbao', 'gao.xeom', 'gao.dobao', 'gao.vacbao', 'gao.palet'];

function chosen(scene: RiceScene, n = 300): Set<string> {
  const seen = new Set<string>();
  for (let i = 0; i < n; i++) {
    const act = scene.choose(scene.acts, []);
    if (act) seen.add(act.id);
  }
  return seen;
}

describe('the rice shop', () => {
  it.each([
    [0, [], [...TAKES_A_SACK]],
    [2, [...TAKES_A_SACK, 'gao.giao'], []],
    [3, [...TAKES_A_SACK], ['gao.giao']],
  ])('with %i sacks in the pile, in the rain, offers %j and never %j', (pile, offered, never) => {
    const init = sceneInit(300);
    init.sim.weather.rain = 0.8;
    atHour(init.sim, 10);
    const scene = new RiceScene(init);
    scene.pileN = pile;
    const seen = chosen(scene, 2000);
    for (const id of offered) expect(seen).toContain(id);
    for (const id of never) expect(seen).not.toContain(id);
  });

  it.each([false, true])('keeps its pile and pallet in bounds through a day (rain %s)', (rain) => {
    const init = sceneInit(rain ? 300 : 452);
    init.sim.weather.rain = rain ? 0.8 : 0;
    const scene = new RiceScene(init);
    const wrong: string[] = [];
    const pileSeen = new Set<number>();
    for (let hour = 6; hour < 18; hour++) {
      atHour(init.sim, hour + 0.5);
      runScene(scene, 40, true, () => {
        pileSeen.add(scene.pileN);
        if (scene.pileN < 0 || scene.pileN > MAX_PILE || scene.onPallet < 0 || scene.onPallet > MAX_PALLET) wrong.push(`${hour}: ${scene.pileN} ${scene.onPallet}`);
        if (scene.shownFill < 0 || scene.shownFill > 1) wrong.push(`${hour}: fill ${scene.shownFill}`);
      });
    }
    expect(wrong).toEqual([]);
    expect(pileSeen.size).toBeGreaterThan(1);
  });

  it('empties its scale when no act runs', () => {
    const init = sceneInit(300);
    atHour(init.sim, 10);
    const scene = new RiceScene(init);
    scene.acts = [];
    scene.fill = 1;
    scene.shownFill = 1;
    runScene(scene, 0.5);
    expect(scene.fill).toBe(0);
    expect(scene.shownFill).toBe(0);
  });
});
