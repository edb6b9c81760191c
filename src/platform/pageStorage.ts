// The page's local and per-tab storage: every read and write swallows the
// storage's failures (private modes, quota, blocked cookies), so a throwing
// storage reads as empty and loses a write instead of stopping the page.

import { parseOrNull, readKey, readNumber, removeKey, type StorageSource, trySetKey } from './store';

export type { StorageSource };

export const localStorageSource: StorageSource = () => globalThis.localStorage;
export const sessionStorageSource: StorageSource = () => globalThis.sessionStorage;

/** The stored text of a key, or null when absent or unreadable. */
export const readStored = (key: string, storage: StorageSource = localStorageSource): string | null => readKey(storage, key);

/** Writes a key; null removes it. */
export function writeStored(key: string, value: string | null, storage: StorageSource = localStorageSource): void {
  if (value === null) removeKey(storage, key);
  else trySetKey(storage, key, value);
}

export const readText = (key: string): string | null => readStored(key);
/** True when the text was written. */
export const writeText = (key: string, value: string): boolean => trySetKey(localStorageSource, key, value);
export const dropKey = (key: string): void => removeKey(localStorageSource, key);
/** A number kept as text, 0 when absent or not a number. */
export const readStoredNumber = (key: string): number => readNumber(localStorageSource, key);
/** The stored JSON value, null when absent or unreadable. */
export const readJson = (key: string): unknown => parseOrNull(readText(key));
export const writeJson = (key: string, value: unknown): boolean => writeText(key, JSON.stringify(value));
