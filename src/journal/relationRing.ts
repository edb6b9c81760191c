// Where a person card's relations sit around the person: one or two at the
// sides, more round an ellipse starting straight above.

/** The most relations drawn around a person; the rest are counted. */
export const RING_MAX = 10;
const SIDE_X = 120;
const ELLIPSE = { rx: 150, ry: 105 };
/** Room above and below the centres for an avatar, its name and its chip. */
const ROW_H = 112;

export interface RingPlace {
  /** Offsets of a relation's centre from the person's, in CSS pixels. */
  x: number;
  y: number;
}

export function relationRing(count: number): { places: RingPlace[]; height: number } {
  const n = Math.min(count, RING_MAX);
  if (n <= 2) return { places: [{ x: -SIDE_X, y: 0 }, { x: SIDE_X, y: 0 }].slice(0, n), height: ROW_H };
  const places = Array.from({ length: n }, (_, i) => {
    const angle = -Math.PI / 2 + (2 * Math.PI * i) / n;
    return { x: Math.round(ELLIPSE.rx * Math.cos(angle)), y: Math.round(ELLIPSE.ry * Math.sin(angle)) };
  });
  return { places, height: 2 * ELLIPSE.ry + ROW_H };
}
