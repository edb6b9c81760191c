/**
 * The fresh save with every member of the loaded save that this build does
 * not write, so a newer build's fields survive a session of an older one.
 */
export function keepUnknownFields<T extends object>(loaded: object | null, fresh: T): T {
  if (!loaded) return fresh;
  const kept: Record<string, unknown> = { ...(fresh as Record<string, unknown>) };
  for (const [name, value] of Object.entries(loaded)) {
    // `in` also sees the names every object inherits, which are never copied.
    if (!(name in kept)) kept[name] = value;
  }
  return kept as T;
}
