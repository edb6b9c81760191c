import { describe, expect, it } from 'vitest';
import type { Sim } from '../index';
import { newWorld, STEP, WHOLE_DAYS, worldState as state } from './worldFixture';

/** Steps a world through whole days, starting each next day from the summary as the HUD does. */
function run(seed: number, steps: number): Sim {
  const sim = newWorld(seed);
  sim.viewLeft = 400;
  sim.viewRight = 1480;
  for (let i = 0; i < steps; i++) {
    sim.update(STEP);
    if (sim.phase === 'summary') sim.startDay();
  }
  return sim;
}

describe('determinism', () => {
  const steps = Math.ceil((2.5 * 382) / STEP);

  it('two worlds of one seed stepped alike hold the same state', () => {
    const a = run(20260925, steps);
    const b = run(20260925, steps);
    expect(a.day).toBe(3);
    expect(state(a)).toBe(state(b));
  }, WHOLE_DAYS);

  it('another seed gives another world within a minute', () => {
    const minute = Math.ceil(60 / STEP);
    expect(state(run(20260925, minute))).not.toBe(state(run(20260926, minute)));
  }, WHOLE_DAYS);
});
