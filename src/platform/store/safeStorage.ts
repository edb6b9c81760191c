// Local-storage access that treats a throwing storage as an empty one, for
// the reads and clean-ups whose failure must never stop a save or a load.

export type StorageSource = () => Storage;

export function readKey(storage: StorageSource, key: string): string | null {
  try {
    return storage().getItem(key);
  } catch {
    return null;
  }
}

export function removeKey(storage: StorageSource, key: string): void {
  try {
    storage().removeItem(key);
  } catch {
    // Nothing to free or nothing reachable: either way the caller goes on.
  }
}

/** True when the key was written. */
export function trySetKey(storage: StorageSource, key: string, value: string): boolean {
  try {
    storage().setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

/** A number kept as text, 0 when absent or not a number. */
export function readNumber(storage: StorageSource, key: string): number {
  const value = Number(readKey(storage, key) ?? 0);
  return Number.isFinite(value) ? value : 0;
}
