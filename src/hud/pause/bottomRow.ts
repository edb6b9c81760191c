/** The bottom row spans x 70 to 590 of the panel, its buttons 16 apart. */
const ROW_LEFT = 70;
const ROW_WIDTH = 520;
const GAP = 16;

/** Width and centre x of each of n bottom-row buttons. */
export function bottomRowSlots(n: number): Array<{ w: number; x: number }> {
  const w = (ROW_WIDTH - GAP * (n - 1)) / n;
  return Array.from({ length: n }, (_, i) => ({ w, x: ROW_LEFT + i * (w + GAP) + w / 2 }));
}
