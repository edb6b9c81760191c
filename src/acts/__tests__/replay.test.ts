// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest';
import { Container } from 'pixi.js';
import '..';
import { recordCanvases } from '../../figures/__tests__';
import { HeroView, WorkerView } from '../../figures';
import { Sim } from '../../world';
import { STEP, worldState } from '../../world/__tests__';
import { FakeBaker } from './actFixture';

recordCanvases();

const SEED = 20260925;
const VIEW = { left: 300, right: 1500 };
/** Uneven frame times in milliseconds, as a busy page would have them. */
const UNEVEN = [16.7, 33.4, 8.2, 50, 16.7, 12.5, 100, 16.7, 4, 250, 16.7, 21];
const FRAMES = 3000;

function world(): Sim {
  const sim = new Sim(undefined, SEED);
  sim.viewLeft = VIEW.left;
  sim.viewRight = VIEW.right;
  return sim;
}

describe('acts only read the world', () => {
  it('a world drawn with its act players at uneven frame times ends as one stepped headless', () => {
    vi.spyOn(console, 'error');
    const drawn = world();
    const art = new FakeBaker();
    const depth = new Container({ sortableChildren: true });
    const hero = new HeroView(art, depth, new Container());
    const workers = new Map<string, WorkerView>();
    let steps = 0;
    let carry = 0;
    let time = 0;
    let acting = 0;
    for (let f = 0; f < FRAMES; f++) {
      const dt = UNEVEN[(f * 7) % UNEVEN.length] / 1000;
      time += dt;
      carry = Math.min(0.25, carry + dt);
      while (carry >= STEP) {
        drawn.update(STEP);
        if (drawn.phase === 'summary') drawn.startDay();
        carry -= STEP;
        steps++;
      }
      drawn.viewLeft = VIEW.left;
      drawn.viewRight = VIEW.right;
      hero.update(drawn, time);
      for (const worker of drawn.workers) {
        let view = workers.get(worker.id);
        if (!view) workers.set(worker.id, (view = new WorkerView(worker, art, depth)));
        view.update(worker, drawn, time);
      }
      if (hero.acts.cur) acting++;
    }
    const headless = world();
    for (let i = 0; i < steps; i++) {
      headless.update(STEP);
      if (headless.phase === 'summary') headless.startDay();
    }
    expect(acting).toBeGreaterThan(100);
    expect(worldState(drawn)).toBe(worldState(headless));
    expect(console.error).not.toHaveBeenCalledWith('stallact', expect.anything(), expect.anything());
  });
});
