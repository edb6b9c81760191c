// The page's local and per-tab storage, read and written so that a throwing
// storage (private modes, quota, blocked cookies) reads as empty and loses a
// write instead of stopping the page.

import { readKey, removeKey, trySetKey, type StorageSource } from '../platform/store/safeStorage';

export type { StorageSource };

export const localStorageSource: StorageSource = () => globalThis.localStorage;
export const sessionStorageSource: StorageSource = () => globalThis.sessionStorage;

/** The stored text of a key, or null when absent or unreadable. */
export function readStored(key: string, storage: StorageSource = localStorageSource): string | null {
  return readKey(storage, key);
}

/** Writes a key; null removes it. */
export function writeStored(key: string, value: string | null, storage: StorageSource = localStorageSource): void {
  if (value === null) removeKey(storage, key);
  else trySetKey(storage, key, value);
}
