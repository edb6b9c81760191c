/** Each of red, green and blue moved the share u of the way from a to b, rounded. */
export function mixColour(a: number, b: number, u: number): number {
  let out = 0;
  for (const shift of [16, 8, 0]) {
    const ca = (a >> shift) & 0xff;
    const cb = (b >> shift) & 0xff;
    out |= Math.round(ca + (cb - ca) * u) << shift;
  }
  return out;
}
