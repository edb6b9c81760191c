/** Seconds a spoken line stays in its bubble: longer lines stay longer, within bounds. */
export function sayDuration(text: string): number {
  return Math.min(6.5, Math.max(2, 1.6 + 0.06 * text.length));
}
