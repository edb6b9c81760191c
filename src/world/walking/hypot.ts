// The length of a step, asked by every walker every step. The engine's
// Math.hypot is a call into the runtime that lists its arguments afresh each
// time; this is the same sum, written out for two sides.

/**
 * Math.hypot(dx, dy), bit for bit. The engine scales the sides by the longer
 * one and adds their squares with a compensation that, for two sides, stays
 * zero: the root of the scaled squares' sum, times the longer side.
 */
export function hypot(dx: number, dy: number): number {
  const a = Math.abs(dx);
  const b = Math.abs(dy);
  if (a === Infinity || b === Infinity) return Infinity;
  if (a !== a || b !== b) return NaN;
  const longer = a > b ? a : b;
  if (longer === 0) return 0;
  const x = a / longer;
  const y = b / longer;
  return Math.sqrt(x * x + y * y) * longer;
}
