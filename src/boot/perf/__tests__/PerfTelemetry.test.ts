import { describe, expect, it } from 'vitest';
import { PerfTelemetry, type PerfReport, type PerfSample } from '../PerfTelemetry';

const calm: PerfSample = {
  fps: 58.6, low1: 41.2, worst: 30, sim: 1.234, scene: 4.5, pixi: 3.005, other: 2,
  people: 40.4, vehicles: 7, workers: 2, texMB: 120.5, heapMB: 80, astar: 3.26, astarMs: 1.234,
};

function telemetry(send: (report: PerfReport) => unknown = () => {}) {
  const sent: PerfReport[] = [];
  const t = new PerfTelemetry(
    (report) => {
      sent.push(report);
      return send(report);
    },
    () => ({ dev: 'desktop', tier: 'Cao' }),
  );
  return { t, sent };
}

describe('PerfTelemetry', () => {
  it('reports after 120 played seconds, then every 300', () => {
    const { t, sent } = telemetry();
    for (let i = 0; i < 119; i++) t.sample(calm);
    expect(sent).toEqual([]);
    t.sample(calm);
    expect(sent).toHaveLength(1);
    for (let i = 0; i < 299; i++) t.sample(calm);
    expect(sent).toHaveLength(1);
    t.sample(calm);
    expect(sent.map((r) => [r.reason, r.secs])).toEqual([
      ['periodic', 120],
      ['periodic', 300],
    ]);
  });

  it('condenses a report to rounded means with the device record', () => {
    const { t } = telemetry();
    t.sample(calm);
    t.sample({ ...calm, worst: 80, low1: 12 });
    t.flush('test');
    expect(t.last).toEqual({
      reason: 'test', secs: 2, fps: 59, low1: 12, worst_ms: 80, long_pct: 50,
      sim_ms: 1.23, scene_ms: 4.5, pixi_ms: 3.01, other_ms: 2, people: 40, vehicles: 7, workers: 2,
      tex_mb: 121, heap_mb: 80, astar_s: 3.3, astar_ms_s: 1.23, dev: 'desktop', tier: 'Cao',
    });
  });

  it('sends a lag report once 20 slow samples gathered, at most every 300 samples', () => {
    const { t, sent } = telemetry();
    const slow = { ...calm, low1: 15 };
    for (let i = 0; i < 20; i++) t.sample(slow);
    expect(sent.map((r) => r.reason)).toEqual(['lag']);
    for (let i = 0; i < 100; i++) t.sample(slow);
    expect(sent.map((r) => r.reason)).toEqual(['lag', 'periodic']);
  });

  it('ignores a sender that throws or rejects, and sends nothing empty', async () => {
    const { t, sent } = telemetry(() => {
      throw new Error('offline');
    });
    t.flush('periodic');
    expect(sent).toEqual([]);
    t.sample(calm);
    expect(() => t.flush('periodic')).not.toThrow();
    const rejecting = telemetry(() => Promise.reject(new Error('offline')));
    rejecting.t.sample(calm);
    rejecting.t.flush('periodic');
    await Promise.resolve();
    expect(rejecting.t.acc.n).toBe(0);
  });
});
