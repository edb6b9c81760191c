/**
 * The length of (dx, dy), bit for bit what the engine's Math.hypot gives for
 * two numbers: both sides scaled by the longer before the root. Math.hypot
 * takes any number of arguments, so each call makes a list of them and is
 * never inlined; walkers and figures ask for lengths many times a step.
 */
export function hypot(dx: number, dy: number): number {
  const ax = Math.abs(dx);
  const ay = Math.abs(dy);
  if (ax === Infinity || ay === Infinity) return Infinity;
  if (Number.isNaN(ax) || Number.isNaN(ay)) return Number.NaN;
  const longer = ax > ay ? ax : ay;
  if (longer === 0) return 0;
  const ratio = (ax > ay ? ay : ax) / longer;
  return Math.sqrt(1 + ratio * ratio) * longer;
}
