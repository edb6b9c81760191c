import type { SoundParam } from './webAudio';

/** The floor of exponential ramps, which cannot reach 0: inaudible. */
export const SILENT = 0.0001;
const LOWEST_PEAK = 0.0002;

/**
 * A gain that starts silent at t, rises exponentially to the peak over the
 * attack and falls exponentially back to silence over the release.
 */
export function envelope(gain: SoundParam, t: number, peak: number, attack: number, release: number): void {
  gain.setValueAtTime(SILENT, t);
  gain.exponentialRampToValueAtTime(Math.max(LOWEST_PEAK, peak), t + attack);
  gain.exponentialRampToValueAtTime(SILENT, t + attack + release);
}

/** Frequency in Hz of a MIDI note (69 is A at 440 Hz). */
export function midiHz(note: number): number {
  return 440 * 2 ** ((note - 69) / 12);
}
