/** −1 for odd n, 1 for even n: alternates a direction between neighbours. */
export function alternateSign(n: number): number {
  return n % 2 !== 0 ? -1 : 1;
}
