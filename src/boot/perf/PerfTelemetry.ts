import { roundHalfUp } from '../../shared';

/** One second's measurements (boot's performance sample). */
export interface PerfSample {
  fps: number;
  low1: number;
  /** Longest frame, ms. */
  worst: number;
  sim: number;
  scene: number;
  pixi: number;
  other: number;
  people: number;
  vehicles: number;
  workers: number;
  texMB: number;
  heapMB: number;
  /** Path searches and their milliseconds since the previous sample. */
  astar: number;
  astarMs: number;
}

type Summed = Exclude<keyof PerfSample, 'low1' | 'worst'>;
const SUMMED: readonly Summed[] = [
  'fps', 'sim', 'scene', 'pixi', 'other', 'people', 'vehicles', 'workers', 'texMB', 'heapMB', 'astar', 'astarMs',
];

interface Accumulator {
  n: number;
  sum: Record<Summed, number>;
  low1: number;
  worst: number;
  longSecs: number;
}

export type PerfReport = Record<string, string | number>;

const FIRST_REPORT_AFTER = 120;
const REPORT_EVERY = 300;
const LAG_MIN_SAMPLES = 20;
const LAG_FPS = 20;
/** A second whose worst frame is longer than this counts as a long second. */
const LONG_FRAME_MS = 50;

function freshAccumulator(): Accumulator {
  const sum = Object.fromEntries(SUMMED.map((name) => [name, 0])) as Record<Summed, number>;
  return { n: 0, sum, low1: 999, worst: 0, longSecs: 0 };
}

const decimals = (value: number, places: number) => roundHalfUp(value * 10 ** places) / 10 ** places;

/**
 * Condenses the per-second samples into analytics reports: the first after
 * 120 played seconds, then one every 300, and a lag report (at most every
 * 300) when the frame rate's low end falls under 20.
 */
export class PerfTelemetry {
  acc = freshAccumulator();
  sentAt = -1;
  played = 0;
  lagSentAt = -1e9;
  last: PerfReport | null = null;

  private readonly send: (report: PerfReport) => unknown;
  private readonly device: () => PerfReport;

  constructor(send: (report: PerfReport) => unknown, device: () => PerfReport) {
    this.send = send;
    this.device = device;
  }

  sample(sample: PerfSample): void {
    const acc = this.acc;
    acc.n += 1;
    for (const name of SUMMED) acc.sum[name] += sample[name];
    acc.low1 = Math.min(acc.low1, sample.low1);
    acc.worst = Math.max(acc.worst, sample.worst);
    if (sample.worst > LONG_FRAME_MS) acc.longSecs += 1;
    this.played += 1;
    const periodic =
      (this.sentAt < 0 && this.played >= FIRST_REPORT_AFTER) || this.played - this.sentAt >= REPORT_EVERY;
    const lag = acc.n >= LAG_MIN_SAMPLES && acc.low1 < LAG_FPS && this.played - this.lagSentAt >= REPORT_EVERY;
    if (periodic) this.flush('periodic');
    else if (lag) this.flush('lag');
  }

  flush(reason: string): void {
    const { n, sum, low1, worst, longSecs } = this.acc;
    if (n === 0) return;
    const mean = (name: Summed) => sum[name] / n;
    const report: PerfReport = {
      reason,
      secs: n,
      fps: roundHalfUp(mean('fps')),
      low1: roundHalfUp(low1),
      worst_ms: roundHalfUp(worst),
      long_pct: roundHalfUp((100 * longSecs) / n),
      sim_ms: decimals(mean('sim'), 2),
      scene_ms: decimals(mean('scene'), 2),
      pixi_ms: decimals(mean('pixi'), 2),
      other_ms: decimals(mean('other'), 2),
      people: roundHalfUp(mean('people')),
      vehicles: roundHalfUp(mean('vehicles')),
      workers: roundHalfUp(mean('workers')),
      tex_mb: roundHalfUp(mean('texMB')),
      heap_mb: roundHalfUp(mean('heapMB')),
      astar_s: decimals(mean('astar'), 1),
      astar_ms_s: decimals(mean('astarMs'), 2),
      ...this.device(),
    };
    this.last = report;
    try {
      const sent = this.send(report);
      if (sent instanceof Promise) sent.catch(() => {});
    } catch {
      // Reports are best effort; a failing sender never disturbs the game.
    }
    if (reason === 'lag') this.lagSentAt = this.played;
    else this.sentAt = this.played;
    this.acc = freshAccumulator();
  }
}
