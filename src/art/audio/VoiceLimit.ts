import { MAX_ONE_SHOTS } from './soundTuning';

/** Counts the one-shots still sounding on the audio clock; past the limit a new one is dropped, not queued. */
export class VoiceLimit {
  /** End times of the one-shots accepted. */
  readonly ends: number[] = [];

  constructor(private readonly limit: number = MAX_ONE_SHOTS) {}

  claim(now: number, start: number, duration: number): boolean {
    for (let i = this.ends.length - 1; i >= 0; i--) if (this.ends[i] <= now) this.ends.splice(i, 1);
    if (this.ends.length >= this.limit) return false;
    this.ends.push(start + duration);
    return true;
  }
}
