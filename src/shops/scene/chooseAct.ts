// How both shop engines pick their next act: a weighted draw among the acts
// that pass their filters and were not played lately.

/** A weighted draw; a floating-point leftover gives the first candidate. */
export function weightedPick<T>(candidates: readonly T[], weightOf: (item: T) => number, rand: () => number): T | null {
  if (candidates.length === 0) return null;
  const total = candidates.reduce((sum, item) => sum + weightOf(item), 0);
  let x = rand() * total;
  for (const item of candidates) {
    x -= weightOf(item);
    if (x <= 0) return item;
  }
  return candidates[0];
}

/** The recent list with the id put first, keeping at most `keep` ids. */
export function rememberFirst(recent: readonly string[], id: string, keep: number): string[] {
  return [id, ...recent.filter((other) => other !== id)].slice(0, keep);
}

/** Raining, for the acts' weather filters. */
export const RAINING_OVER = 0.3;
