import { afterEach, describe, expect, it, vi } from 'vitest';
import { Guardian } from '../../index';
import { newWorld } from '../../__tests__';

afterEach(() => {
  vi.restoreAllMocks();
});

describe('the world’s checks', () => {
  it('installs the ten checks once, in order, with their periods', () => {
    const sim = newWorld();
    sim.setupHealth();
    sim.setupHealth();
    expect(sim.guardian.checks.map((c) => [c.name, c.every])).toEqual([
      ['tiền âm', 2],
      ['sổ cái', 5],
      ['nấc quầy', 3],
      ['đơn mồ côi', 3],
      ['người kẹt', 2],
      ['xe kẹt', 3],
      ['xe đỗ ngồi lì', 2],
      ['đi cùng bị bỏ lại', 1],
      ['thú giật', 1],
      ['trí nhớ phình', 30],
    ]);
  });

  it('staggers the first runs so that checks of one period do not run together', () => {
    const sim = newWorld();
    sim.setupHealth();
    const first: Array<number | null> = sim.guardian.checks.map(() => null);
    let now = 0;
    sim.guardian.checks.forEach((check, i) => {
      check.run = () => {
        first[i] ??= now;
        return 0;
      };
    });
    const dt = 0.01;
    for (let i = 0; i < 2700; i++) {
      now = Math.round((i + 1) * dt * 100) / 100;
      sim.guardian.update(dt);
    }
    const expected = [2, 4.63, 2.26, 1.89, 0.52, 1.15, 1.78, 0.41, 0.04, 26.67];
    first.forEach((t, i) => expect(t).toBeCloseTo(expected[i], 1));
  });

  it('is installed by the first update step', () => {
    const sim = newWorld();
    expect(sim.healthReady).toBe(false);
    sim.update(1 / 60);
    expect(sim.healthReady).toBe(true);
    expect(sim.guardian.checks).toHaveLength(10);
  });
});

describe('Guardian', () => {
  it('sums up a fresh world as having fixed nothing', () => {
    expect(newWorld().guardian.summary()).toBe('tự sửa: chưa có');
  });

  it('counts what each check fixed, tells the hook, and sums up the checks that fixed anything', () => {
    const guardian = new Guardian();
    const hook = vi.fn();
    guardian.add({ name: 'tiền âm', every: 1, run: () => 1 });
    guardian.add({ name: 'sổ cái', every: 1, run: () => 0 });
    guardian.add({ name: 'người kẹt', every: 1, run: () => 2 });
    for (let i = 0; i < 4; i++) guardian.update(0.5, hook);
    expect(guardian.summary()).toBe('tự sửa: tiền âm 2 · người kẹt 4');
    expect(hook.mock.calls).toEqual([
      ['người kẹt', 2],
      ['tiền âm', 1],
      ['người kẹt', 4],
      ['tiền âm', 2],
    ]);
  });

  it('logs a check that throws and goes on with the others', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const guardian = new Guardian();
    const error = new Error('hỏng');
    const after = vi.fn(() => 1);
    guardian.add({
      name: 'sổ cái',
      every: 1,
      run: () => {
        throw error;
      },
    });
    guardian.add({ name: 'nấc quầy', every: 1, run: after });
    guardian.update(1);
    guardian.update(1);
    expect(warn).toHaveBeenCalledWith('guardian:', 'sổ cái', error);
    expect(after).toHaveBeenCalled();
    expect(guardian.checks.map((c) => c.fixed)).toEqual([0, 2]);
  });
});
