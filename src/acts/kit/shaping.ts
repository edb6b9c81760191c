// Time shaping of the acts: envelopes over an act's progress k (0..1), beats
// over its seconds t, fixed scatter and the run's line.

export const clamp = (v: number, lo: number, hi: number): number => Math.min(hi, Math.max(lo, v));

/** Rises over the first `rise` of the act and falls over the last `fall`. */
export function envelope(k: number, rise = 0.15, fall = 0.15): number {
  return clamp(Math.min(k / rise, (1 - k) / fall), 0, 1);
}

/** 0 before a, 1 after b, linear between. */
export function ramp(k: number, a: number, b: number): number {
  return clamp((k - a) / (b - a), 0, 1);
}

/** The smoothstep of x (clamped to 0..1 first). */
export function smooth(x: number): number {
  const v = clamp(x, 0, 1);
  return v * v * (3 - 2 * v);
}

export function lerp(a: number, b: number, k: number): number {
  return a + (b - a) * k;
}

/** A rhythmic beat: the positive half of sin(t × w). */
export function pulse(t: number, w: number): number {
  return Math.max(0, Math.sin(t * w));
}

/** 0.5 + 0.5 sin(t × w). */
export function wave(t: number, w: number): number {
  return 0.5 + 0.5 * Math.sin(t * w);
}

/** A smooth envelope: smoothstep in over the first e of the act and out over the last e. */
export function bell(k: number, e = 0.14): number {
  return smooth(k / e) * smooth((1 - k) / e);
}

/** A fixed pseudo-random number in [0, 1) for an integer, the same every frame. */
export function hash1(n: number): number {
  const x = Math.sin(n * 127.1 + 311.7) * 43758.5453;
  return x - Math.floor(x);
}

/** The entry of a list that a random number in [0, 1) picks. */
export function pickFrom<T>(r: number, list: readonly T[]): T {
  return list[Math.min(list.length - 1, Math.floor(r * list.length))];
}

/** The run's line from a list: fixed for the whole run by its random number. */
export function pickLine(c: { r: number }, list: readonly string[]): string {
  return pickFrom(c.r, list);
}
