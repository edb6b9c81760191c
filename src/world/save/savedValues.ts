// Readers for the values of a save. A save comes from storage or another
// device, so every field is checked for its kind before the world takes it;
// a field of the wrong kind reads as missing.

export type SavedRecord = Record<string, unknown>;

export function isRecord(value: unknown): value is SavedRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function numberOr(value: unknown, fallback: number): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : fallback;
}

export function listOr<T>(value: unknown, fallback: T[]): T[] {
  return Array.isArray(value) ? (value as T[]) : fallback;
}

export function recordOr<T extends object>(value: unknown, fallback: T): T {
  return isRecord(value) ? (value as T) : fallback;
}

export function textsOf(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : [];
}

/** Own entries of a saved record whose key passes the test. */
export function entriesWhere(value: unknown, keep: (key: string) => boolean): Array<[string, unknown]> {
  return isRecord(value) ? Object.entries(value).filter(([key]) => keep(key)) : [];
}

/** Day length of the saving world; the fallback is the first day length the game shipped with. */
export function savedDayLength(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) && value > 0 ? value : SAVED_DAY_FALLBACK;
}

export const SAVED_DAY_FALLBACK = 191;
