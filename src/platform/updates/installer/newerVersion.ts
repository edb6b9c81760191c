/**
 * True when version `a` is newer than `b`, comparing their first three
 * dot-separated numbers (a missing one counts as 0). A part that is not a
 * number is never greater, so it answers false where the two first differ.
 */
export function newerVersion(a: string, b: string): boolean {
  const parts = (version: string) => {
    const split = version.split('.');
    return [0, 1, 2].map((i) => (split[i] === undefined ? 0 : split[i] === '' ? Number.NaN : Number(split[i])));
  };
  const [x, y] = [parts(a), parts(b)];
  for (let i = 0; i < 3; i++) {
    if (x[i] !== y[i]) return x[i] > y[i];
  }
  return false;
}
