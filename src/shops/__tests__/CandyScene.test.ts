// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { CandyScene, JAR_PLACES } from '../kinds/candy/CandyScene';
import { atHour } from './frontFixture';
import { runScene, sceneInit } from './sceneFixture';

function sweetShop(hour: number) {
  const init = sceneInit(300);
  atHour(init.sim, hour);
  return { scene: new CandyScene(init), sim: init.sim };
}

/** How often each chore comes up in many draws with nothing recent. */
function draws(scene: CandyScene, n = 200): Map<string, number> {
  const chores = scene.acts.filter((a) => !a.cast);
  const counts = new Map<string, number>();
  for (let i = 0; i < n; i++) {
    const id = scene.choose(chores, [])?.id ?? 'none';
    counts.set(id, (counts.get(id) ?? 0) + 1);
  }
  return counts;
}

describe('the sweet shop', () => {
  it.each([
    [18.5, false, 0, 0],
    [19.5, false, 1, 0],
    [22.5, false, 1, 0],
    [18.5, true, 0, 1],
    [19.5, true, 0, 0],
    [5.5, true, 0, 1],
    [4.5, true, 0, 0],
  ])('at %f h (covered %s) may cover: %i, may uncover: %i', (hour, covered, cover, uncover) => {
    const { scene } = sweetShop(hour);
    scene.coverN = covered ? JAR_PLACES : 0;
    const counts = draws(scene);
    expect(Math.sign(counts.get('banhkeo.phukhan') ?? 0)).toBe(cover);
    expect(Math.sign(counts.get('banhkeo.gokhan') ?? 0)).toBe(uncover);
  });

  it('has the cover act among its likeliest chores at 19 h while uncovered', () => {
    const { scene } = sweetShop(19.2);
    const counts = [...draws(scene, 600).entries()].sort((a, b) => b[1] - a[1]);
    expect(counts.slice(0, 2).map(([id]) => id)).toContain('banhkeo.phukhan');
  });

  it('lays a cloth on every jar in the evening and takes them all off in the morning', () => {
    const { scene, sim } = sweetShop(20);
    scene.acts = scene.acts.filter((a) => a.id === 'banhkeo.phukhan' || a.id === 'banhkeo.gokhan' || a.id === 'banhkeo.demxu');
    runScene(scene, 60);
    expect(scene.covered).toBe(true);
    atHour(sim, 6);
    runScene(scene, 60);
    expect(scene.coverN).toBe(0);
  });
});
