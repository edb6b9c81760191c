import type { FrameProfiler } from './FrameProfiler';
import type { PerfTelemetry } from './PerfTelemetry';
import type { QualityManager } from './QualityManager';

export const PERF_SAMPLE_MS = 1_000;

/** What the sample reads and trims of the world shown. */
export interface PerfWorld {
  /** The governor's crowd knob, handed to the world every second. */
  perfCrowd: number;
  readonly people: { readonly length: number };
  readonly vehicles: { readonly length: number };
  readonly workers: { readonly length: number };
}

/** Boot's live state at the moment of a sample. */
export interface PerfHost {
  world: PerfWorld | null;
  /** A modal panel or the pause menu is open. */
  menuOpen: boolean;
  /** A real game (not the title's demo) runs. */
  playing: boolean;
  /** The page is visible. */
  visible: boolean;
}

export interface PerfParts {
  governor: QualityManager;
  profiler: FrameProfiler;
  telemetry: PerfTelemetry;
  baker: { enforceBudget(): void; readonly megabytes: number };
  /** The path finder's running totals. */
  pathStats: { readonly calls: number; readonly ms: number };
  heapMB(): number;
  now(): number;
}

/**
 * Boot's once-a-second performance step: the crowd knob goes to the world,
 * the baker keeps to its budget while no menu is open, and while a game is
 * played in view the governor and the telemetry get a sample.
 */
export class PerfSampler {
  private readonly parts: PerfParts;
  private readonly host: () => PerfHost;
  private pathCalls: number;
  private pathMs: number;

  constructor(parts: PerfParts, host: () => PerfHost) {
    this.parts = parts;
    this.host = host;
    this.pathCalls = parts.pathStats.calls;
    this.pathMs = parts.pathStats.ms;
  }

  readonly run = (): void => {
    const { governor, profiler, telemetry, baker, pathStats } = this.parts;
    const { world, menuOpen, playing, visible } = this.host();
    if (world) world.perfCrowd = governor.knobs.crowd;
    if (!menuOpen) baker.enforceBudget();
    const astar = pathStats.calls - this.pathCalls;
    const astarMs = pathStats.ms - this.pathMs;
    this.pathCalls = pathStats.calls;
    this.pathMs = pathStats.ms;
    if (!world || !playing || !visible || menuOpen) return;
    governor.sample(profiler.fps, profiler.low1, this.parts.now());
    const sim = profiler.avg('sim');
    const scene = profiler.avg('cảnh');
    const pixi = profiler.avg('pixi');
    telemetry.sample({
      fps: profiler.fps,
      low1: profiler.low1,
      worst: profiler.worstMs,
      sim,
      scene,
      pixi,
      other: Math.max(0, profiler.frameMs - sim - scene - pixi - profiler.avg('nướng trước')),
      people: world.people.length,
      vehicles: world.vehicles.length,
      workers: world.workers.length,
      texMB: baker.megabytes,
      heapMB: this.parts.heapMB(),
      astar,
      astarMs,
    });
  };

  /** Runs the sample every second; returns the stop. */
  start(): () => void {
    const timer = setInterval(this.run, PERF_SAMPLE_MS);
    return () => clearInterval(timer);
  }
}
