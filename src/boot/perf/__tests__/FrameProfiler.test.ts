import { describe, expect, it } from 'vitest';
import { FrameProfiler } from '../FrameProfiler';

/** Runs frames of the given durations, adding each frame's section times before it closes. */
function run(profiler: FrameProfiler, durations: number[], sections: Record<string, number> = {}): void {
  let now = profiler.last ?? 1_000;
  if (profiler.last === null) profiler.frame(now);
  for (const ms of durations) {
    for (const [name, value] of Object.entries(sections)) profiler.add(name, value);
    now += ms;
    profiler.frame(now);
  }
}

describe('FrameProfiler', () => {
  it('reports 16.7 ms per frame before the first frame', () => {
    const profiler = new FrameProfiler();
    expect(profiler.frameMs).toBe(16.7);
    expect(profiler.avg('sim')).toBe(0);
  });

  it('keeps the last 120 frames, caps long ones at 250 ms and finds the slow 1%', () => {
    const profiler = new FrameProfiler();
    run(profiler, Array(200).fill(20));
    run(profiler, [400]);
    expect(profiler.frameCount).toBe(120);
    expect(profiler.worstMs).toBe(250);
    expect(profiler.frameMs).toBeCloseTo((119 * 20 + 250) / 120);
    expect(profiler.low1).toBeCloseTo(1000 / 20);
    run(profiler, [300]);
    expect(profiler.low1).toBeCloseTo(1000 / 250);
  });

  it('gives the fps itself as the low end with fewer than 10 frames', () => {
    const profiler = new FrameProfiler();
    run(profiler, [10, 40]);
    expect(profiler.low1).toBeCloseTo(profiler.fps);
  });

  it('averages sections per frame in the order first seen', () => {
    const profiler = new FrameProfiler();
    run(profiler, Array(10).fill(16), { sim: 2, cảnh: 5 });
    run(profiler, Array(10).fill(16), { sim: 4 });
    expect(profiler.avg('sim')).toBeCloseTo(3);
    expect(profiler.avg('cảnh')).toBeCloseTo(2.5);
    expect(profiler.summary()).toBe('FPS 63 (1%↓ 63, tệ nhất 16ms) · sim 3.00ms · cảnh 2.50ms');
  });
});
