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

  it.each([
    ['cash', { coins: 20 }],
    ['agent debt', { agentDebt: 690 }],
    ['supply debt', { supplyDebt: 45 }],
  ])('of the same moment with other %s (paid while the clock stood) is passed over and leaves the save as it is', (_case, older) => {
    const sim = saved();
    sim.coins = 4321;
    const stale = stringifyWorld({ day: sim.day, clock: sim.clock, cam: { x: 1, y: 0 }, world: { ...sim.worldSnapshot(), ...older, proTold: true } });
    expect(restoreSnapshot(sim, [stale], vi.fn(), 'p')).toBeNull();
    expect({ coins: sim.coins, proTold: sim.proTold }).toEqual({ coins: 4321, proTold: false });
    expect(restoreSnapshot(sim, [stale, snapshot(sim, sim.clock)], vi.fn(), 'p')).toEqual({ x: 7, y: 0 });
    expect(sim.coins).toBe(4321);
  });

  it('from a build that did not write a debt is applied, leaving that debt as saved', () => {
    const sim = saved();
    sim.supplyDebt = 45;
    const world: Record<string, unknown> = { ...sim.worldSnapshot(), proTold: true };
    delete world.supplyDebt;
    expect(restoreSnapshot(sim, [stringifyWorld({ day: sim.day, clock: sim.clock, world })], vi.fn(), 'p')).toBeNull();
    expect({ supplyDebt: sim.supplyDebt, proTold: sim.proTold }).toEqual({ supplyDebt: 45, proTold: true });
  });

  it('that is broken is reported under its place and gives no camera', () => {
    const sim = saved();
    const report = vi.fn();
    expect(restoreSnapshot(sim, ['{broken'], report, 'nạp thế giới')).toBeNull();
    expect(report).toHaveBeenCalledWith('nạp thế giới', expect.any(SyntaxError));
  });
});
