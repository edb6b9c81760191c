// The tune: a four-chord loop of eight bars and a pentatonic melody that is
// drawn once from a fixed seed, so every player hears the same song.

import { ParkMiller, roundHalfUp } from '../../shared';

export const BPM = 84;
/** Seconds of one beat; one step is half a beat (an eighth note). */
export const BEAT = 60 / BPM;
export const STEP = BEAT / 2;
export const LOOP_STEPS = 64;
const STEPS_PER_BAR = 8;
export const MELODY_LENGTH = 32;
export const MELODY_SEED = 7;
const REST_BELOW = 0.42;
const FIRST_SCALE_INDEX = 3;
const MELODY_LEAP = 3;

export const scale: readonly number[] = [60, 62, 64, 67, 69, 72, 74, 76];
/** One chord a bar, in turn; the first note of each is its root. */
export const chords: ReadonlyArray<readonly number[]> = [
  [48, 55, 59, 64],
  [45, 52, 55, 60],
  [41, 48, 52, 57],
  [43, 50, 52, 59],
];

/** A rest in the melody. */
export const REST = -1;
const OCTAVE = 12;
const FIFTH = 7;
const LOUD_SHAKER = 0.05;
const SOFT_SHAKER = 0.03;

/** The melody: MIDI notes, or REST, walking the scale by small steps. */
export function makeMelody(seed: number = MELODY_SEED): number[] {
  const random = new ParkMiller(seed);
  const melody: number[] = [];
  let index = FIRST_SCALE_INDEX;
  for (let i = 0; i < MELODY_LENGTH; i++) {
    if (random.next() < REST_BELOW) {
      melody.push(REST);
      continue;
    }
    index += roundHalfUp((random.next() - 0.5) * MELODY_LEAP);
    index = Math.min(scale.length - 1, Math.max(0, index));
    melody.push(scale[index]);
  }
  return melody;
}

/** What sounds on one step of the loop. */
export interface StepNotes {
  /** Pad notes held for four beats (on a bar's first step). */
  pads: number[];
  bass: number | null;
  kick: boolean;
  /** The shaker's level, or null. */
  shaker: number | null;
  pluck: number | null;
}

/** The notes of step s (0..63) of the loop. */
export function stepNotes(s: number, melody: readonly number[]): StepNotes {
  const chord = chords[Math.floor(s / STEPS_PER_BAR) % chords.length];
  const root = chord[0];
  const r = s % STEPS_PER_BAR;
  const m = melody[s % melody.length];
  const secondHalf = s >= LOOP_STEPS / 2 && s % 3 === 0;
  return {
    pads: r === 0 ? chord.slice(1).map((note) => note + OCTAVE) : [],
    bass: r % 2 === 0 ? (r === 4 ? root + FIFTH : root) : null,
    kick: r === 0 || r === 4,
    shaker: r % 2 === 1 ? (r === 3 || r === 7 ? LOUD_SHAKER : SOFT_SHAKER) : null,
    pluck: m > 0 ? (secondHalf ? m + OCTAVE : m) : null,
  };
}
