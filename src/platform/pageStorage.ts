// The page's local storage for the online services, analytics and updates:
// every read and write swallows the storage's failures, which these never
// let reach play.

import { parseOrNull } from './store/parseOrNull';
import { readKey, readNumber, removeKey, trySetKey } from './store/safeStorage';

const local = () => globalThis.localStorage;

export const readText = (key: string): string | null => readKey(local, key);
/** True when the text was written. */
export const writeText = (key: string, value: string): boolean => trySetKey(local, key, value);
export const dropKey = (key: string): void => removeKey(local, key);
/** A number kept as text, 0 when absent or not a number. */
export const readStoredNumber = (key: string): number => readNumber(local, key);
/** The stored JSON value, null when absent or unreadable. */
export const readJson = (key: string): unknown => parseOrNull(readText(key));
export const writeJson = (key: string, value: unknown): boolean => writeText(key, JSON.stringify(value));
