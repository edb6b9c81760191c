import { beforeMoveKey } from './storageKeys';
import { readKey, type StorageSource } from './safeStorage';

/** How long after a device move the old local backups stay out of play. */
const moveQuietMs = 259_200_000;

/** Whether a device move replaced the saves within the last 72 hours. */
export function movedRecently(storage: StorageSource, now: number): boolean {
  let record: { at?: unknown } | null = null;
  try {
    record = JSON.parse(readKey(storage, beforeMoveKey) ?? 'null') as { at?: unknown } | null;
  } catch {
    return false;
  }
  const at = Number(record?.at);
  return !!record?.at && Number.isFinite(at) && now - at < moveQuietMs;
}
