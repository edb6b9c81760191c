import { perfTexts } from './perfTexts';

/** Frames (and per-frame section sums) the averages run over. */
export const PROFILE_FRAMES = 120;
/** A longer gap (a hidden page, a breakpoint) counts as this long. */
const FRAME_CAP_MS = 250;
const IDLE_FRAME_MS = 16.7;
const LOW_SHARE = 0.01;
const LOW_MIN_FRAMES = 10;

interface SectionRing {
  ring: Float64Array;
  total: number;
}

/**
 * Frame durations and named per-frame sections over the last 120 frames, in
 * fixed rings, so measuring costs no allocation beyond the pending map.
 */
export class FrameProfiler {
  readonly frames = new Float64Array(PROFILE_FRAMES);
  frameAt = 0;
  frameCount = 0;
  last: number | null = null;
  readonly sections = new Map<string, SectionRing>();
  readonly pending = new Map<string, number>();

  /** Closes the previous frame at `now` and books this frame's section times. */
  frame(now: number): void {
    if (this.last !== null) {
      this.frames[this.frameAt] = Math.min(FRAME_CAP_MS, now - this.last);
      this.frameAt = (this.frameAt + 1) % PROFILE_FRAMES;
      this.frameCount = Math.min(PROFILE_FRAMES, this.frameCount + 1);
    }
    this.last = now;
    for (const name of this.pending.keys()) {
      if (!this.sections.has(name)) this.sections.set(name, { ring: new Float64Array(PROFILE_FRAMES), total: 0 });
    }
    for (const [name, section] of this.sections) {
      const value = this.pending.get(name) ?? 0;
      section.total += value - section.ring[this.frameAt];
      section.ring[this.frameAt] = value;
    }
    this.pending.clear();
  }

  add(name: string, ms: number): void {
    this.pending.set(name, (this.pending.get(name) ?? 0) + ms);
  }

  /** A section's milliseconds per frame (0 for one never seen). */
  avg(name: string): number {
    const section = this.sections.get(name);
    return section ? section.total / Math.max(1, this.frameCount) : 0;
  }

  get frameMs(): number {
    if (this.frameCount === 0) return IDLE_FRAME_MS;
    let sum = 0;
    for (let i = 0; i < this.frameCount; i++) sum += this.frames[i];
    return sum / this.frameCount;
  }

  get fps(): number {
    return 1000 / Math.max(1, this.frameMs);
  }

  /** The frame rate of the slowest 1% of frames. */
  get low1(): number {
    if (this.frameCount < LOW_MIN_FRAMES) return this.fps;
    const longestFirst = Array.from(this.frames.subarray(0, this.frameCount)).sort((a, b) => b - a);
    return 1000 / Math.max(1, longestFirst[Math.floor(LOW_SHARE * this.frameCount)]);
  }

  get worstMs(): number {
    let worst = 0;
    for (let i = 0; i < this.frameCount; i++) worst = Math.max(worst, this.frames[i]);
    return worst;
  }

  summary(): string {
    let text = perfTexts.profile(this.fps, this.low1, this.worstMs);
    for (const name of this.sections.keys()) text += perfTexts.section(name, this.avg(name));
    return text;
  }
}
