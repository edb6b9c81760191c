/** x kept within 0 and 1. */
export function clampUnit(x: number): number {
  return Math.min(1, Math.max(0, x));
}
