import { isForbiddenKey } from './forbiddenKeys';

type PlainRecord = Record<string, unknown>;

function isPlainRecord(value: unknown): value is PlainRecord {
  return typeof value === 'object' && value !== null && Object.getPrototypeOf(value) === Object.prototype;
}

/**
 * Applies a saved value over a fresh one: plain records merge key by key, everything else
 * (lists, maps, sets, numbers, ...) is replaced whole. A source key holding undefined keeps
 * the target's value, so a save that lacks a field leaves the fresh default in place.
 */
export function deepMerge<T>(target: T, source: unknown): T {
  if (source === undefined) return target;
  if (!isPlainRecord(target) || !isPlainRecord(source)) return source as T;
  const merged: PlainRecord = { ...target };
  for (const key of Object.keys(source)) {
    if (isForbiddenKey(key) || source[key] === undefined) continue;
    merged[key] = deepMerge(target[key], source[key]);
  }
  return merged as T;
}
