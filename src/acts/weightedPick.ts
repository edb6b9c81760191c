/**
 * Picks from a list by weight (absent counts 1): a uniform draw in [0, total)
 * walks the list in order; rounding falls back to the first; an empty list
 * gives none.
 */
export function weightedPick<T extends { weight?: number }>(list: readonly T[], random: () => number): T | null {
  if (list.length === 0) return null;
  const total = list.reduce((sum, item) => sum + (item.weight ?? 1), 0);
  let left = random() * total;
  for (const item of list) {
    left -= item.weight ?? 1;
    if (left <= 0) return item;
  }
  return list[0];
}
