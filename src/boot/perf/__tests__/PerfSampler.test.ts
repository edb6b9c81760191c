import { afterEach, describe, expect, it, vi } from 'vitest';
import { FrameProfiler } from '../FrameProfiler';
import { PerfSampler, type PerfHost, type PerfWorld } from '../PerfSampler';
import { PerfTelemetry, type PerfReport } from '../PerfTelemetry';
import { QualityManager } from '../QualityManager';
import { desktopProfile, governorEnv } from './perfFixtures';

function rig(host: Partial<PerfHost> = {}) {
  const world: PerfWorld = { perfCrowd: 1, people: [1, 2, 3], vehicles: [1], workers: [] };
  const { env, clock } = governorEnv(desktopProfile());
  const governor = new QualityManager(null, env);
  const profiler = new FrameProfiler();
  const reports: PerfReport[] = [];
  const telemetry = new PerfTelemetry((r) => reports.push(r), () => ({}));
  const baker = { enforceBudget: vi.fn(), megabytes: 42 };
  const pathStats = { calls: 10, ms: 5 };
  const state: PerfHost = { world, menuOpen: false, playing: true, visible: true, ...host };
  const sampler = new PerfSampler(
    { governor, profiler, telemetry, baker, pathStats, heapMB: () => 64, now: () => clock.now },
    () => state,
  );
  return { sampler, world, governor, telemetry, baker, pathStats, state };
}

afterEach(() => {
  vi.useRealTimers();
});

describe('PerfSampler', () => {
  it('hands the crowd knob to the world and samples a played game every second', () => {
    vi.useFakeTimers();
    const { sampler, world, governor, telemetry, baker, pathStats } = rig();
    governor.knobs.crowd = 0.7;
    const stop = sampler.start();
    pathStats.calls = 14;
    pathStats.ms = 7.5;
    vi.advanceTimersByTime(1_000);
    expect(world.perfCrowd).toBe(0.7);
    expect(baker.enforceBudget).toHaveBeenCalledTimes(1);
    expect(governor.samples).toHaveLength(1);
    expect(telemetry.acc.n).toBe(1);
    expect(telemetry.acc.sum).toMatchObject({ people: 3, vehicles: 1, workers: 0, texMB: 42, heapMB: 64, astar: 4, astarMs: 2.5 });
    stop();
    vi.advanceTimersByTime(5_000);
    expect(telemetry.acc.n).toBe(1);
  });

  it.each([
    ['a menu is open', { menuOpen: true }, 0],
    ['the title runs', { playing: false }, 1],
    ['the page is hidden', { visible: false }, 1],
  ])('takes no sample while %s', (_name, host, budgetPasses) => {
    const { sampler, world, governor, telemetry, baker } = rig(host);
    governor.knobs.crowd = 0.5;
    sampler.run();
    expect(world.perfCrowd).toBe(0.5);
    expect(baker.enforceBudget).toHaveBeenCalledTimes(budgetPasses);
    expect([governor.samples.length, telemetry.acc.n]).toEqual([0, 0]);
  });
});
