/**
 * Rounds to the nearest integer, halves toward positive infinity (58.5 → 59, −2.5 → −2).
 * Products of decimal factors often land a hair below the half (1.15 × 10 = 11.499999999999998);
 * a nudge far below any game value's precision keeps those on the side the arithmetic means.
 */
export function roundHalfUp(value: number): number {
  return Math.round(value + Math.abs(value) * 1e-12);
}
