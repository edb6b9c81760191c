/** The crop square of a picture at crop position k: its side and its offset along the long side, in the picture's pixels. */
export function cropBox(width: number, height: number, k: number): { side: number; left: number; top: number } {
  const side = Math.min(width, height);
  return width >= height ? { side, left: (width - side) * k, top: 0 } : { side, left: 0, top: (height - side) * k };
}

/** The crop position after a drag of `moved` pixels along the long side from k; null for a square picture. */
export function dragK(k: number, moved: number, width: number, height: number): number | null {
  const range = Math.max(width, height) - Math.min(width, height);
  return range > 0 ? clampUnit(k + moved / range) : null;
}

export const clampUnit = (v: number) => Math.min(1, Math.max(0, v));
