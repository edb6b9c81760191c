import { describe, expect, it, vi } from 'vitest';
import { stringifyWorld } from '../../../shared';
import { DEFAULT_SEED, Sim } from '../../../world';
import { restoreSnapshot } from '../restoreSnapshot';

function saved() {
  const sim = new Sim(undefined, DEFAULT_SEED);
  sim.clock = 100;
  return sim;
}

const snapshot = (sim: Sim, clock: number, day = sim.day) =>
  stringifyWorld({ day, clock, cam: { x: 7, y: 0 }, world: { ...sim.worldSnapshot(), proTold: true } });

describe('a saved snapshot', () => {
  it.each([
    ['the same clock', 0, true],
    ['0.5 off', 0.5, true],
    ['0.6 off', 0.6, false],
    ['0.6 early', -0.6, false],
  ])('at %s is applied: %s', (_case, off, applied) => {
    const sim = saved();
    const camera = restoreSnapshot(sim, [snapshot(sim, sim.clock + off)], vi.fn(), 'nạp thế giới');
    expect(camera).toEqual(applied ? { x: 7, y: 0 } : null);
    expect(sim.proTold).toBe(applied);
  });

  it('of another day is passed over for the next candidate', () => {
    const sim = saved();
    const camera = restoreSnapshot(sim, [snapshot(sim, sim.clock, sim.day + 1), snapshot(sim, sim.clock)], vi.fn(), 'p');
    expect(camera).toEqual({ x: 7, y: 0 });
  });

  it('that is broken is reported under its place and gives no camera', () => {
    const sim = saved();
    const report = vi.fn();
    expect(restoreSnapshot(sim, ['{broken'], report, 'nạp thế giới')).toBeNull();
    expect(report).toHaveBeenCalledWith('nạp thế giới', expect.any(SyntaxError));
  });
});
