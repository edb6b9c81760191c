/** When each rate-limited event key was last sent, for this page's life. */
const lastSent = new Map<string, number>();

/** True (and noted) when the key was not sent within the last `gapMs`. */
export function dueAgain(key: string, gapMs: number): boolean {
  const now = Date.now();
  const last = lastSent.get(key);
  if (last !== undefined && now - last < gapMs) return false;
  lastSent.set(key, now);
  return true;
}
