// Writing to a full local storage by giving up less important keys one at a
// time, retrying after each.

import type { StorageSource } from './safeStorage';

/** Null once `write` went through, else the last error it threw. */
export function writeFreeingSpace(write: () => void, spare: readonly string[], storage: StorageSource): unknown {
  let lastError: unknown;
  for (let freed = -1; freed < spare.length; freed++) {
    try {
      if (freed >= 0) storage().removeItem(spare[freed]);
      write();
      return null;
    } catch (error) {
      lastError = error;
    }
  }
  return lastError ?? new Error('không ghi được');
}
