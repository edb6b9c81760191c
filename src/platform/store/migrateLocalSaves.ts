// The one-time copy of the saves an older build kept only in local storage
// into a database back-end. The local keys stay where they are.

import type { BackupOptions, StoreBackend } from './StoreBackend';
import { saveMetaOf } from './saveMetaOf';
import {
  backupKey,
  clearedAtKey,
  dayBackupKeys,
  extraRescueKeys,
  migratedKvKey,
  mirrorAtKey,
  preUpdateKey,
  previousKey,
  rescueKey,
  saveKey,
  worldKey,
} from './storageKeys';
import { readKey, readNumber, type StorageSource } from './safeStorage';

export interface MigrateEnv {
  storage: StorageSource;
  now(): number;
}

/** The time of the last mirror write, when the record still matches the mirror. */
export function recordedMirrorTime(storage: StorageSource, mirror: string): number | null {
  const [time, length] = (readKey(storage, mirrorAtKey) ?? '').split('|').map(Number);
  return length === mirror.length && time > 0 ? time : null;
}

function localCopies(storage: Storage): Array<[string, string, BackupOptions]> {
  const copies: Array<[string, string, BackupOptions]> = [
    [backupKey, 'backup', { keep: 3 }],
    [preUpdateKey, 'pre-update', { keep: 3 }],
    ...dayBackupKeys.map((key): [string, string, BackupOptions] => [key, 'day', { keep: 3 }]),
    ...[rescueKey, ...extraRescueKeys].map((key): [string, string, BackupOptions] => [key, 'rescue', { keep: 10 }]),
    [previousKey, 'previous', { keep: 3 }],
  ];
  const preMigrate = new RegExp(`^${saveKey}.*/pre-migrate-v(\\d+)$`);
  for (let i = 0; i < storage.length; i++) {
    const key = storage.key(i);
    const version = key === null ? null : preMigrate.exec(key);
    if (key && version) copies.push([key, `pre-migrate-v${version[1]}`, { onlyIfAbsent: true }]);
  }
  return copies;
}

/** Copies once per database; returns the summary it recorded (or found). */
export async function migrateLocalSaves(store: StoreBackend, env: MigrateEnv): Promise<string> {
  const earlier = await store.kvGet(migratedKvKey);
  if (earlier) return `đã chuyển trước đó (${earlier})`;

  let count = 0;
  const mirror = readKey(env.storage, saveKey);
  if (mirror !== null) {
    const row = await store.get('main');
    if (!row || row.at <= readNumber(env.storage, clearedAtKey)) {
      const at = recordedMirrorTime(env.storage, mirror) ?? env.now();
      const world = readKey(env.storage, worldKey);
      await store.put('main', mirror, world, saveMetaOf(mirror, at, null));
      const back = await store.get('main');
      if (!back || back.core !== mirror || (world !== null && back.world !== world)) {
        throw new Error('đọc lại bản lưu chính không khớp');
      }
      count++;
    }
  }

  let keys: Array<[string, string, BackupOptions]> = [];
  try {
    keys = localCopies(env.storage());
  } catch {
    keys = [];
  }
  for (const [key, kind, options] of keys) {
    const text = readKey(env.storage, key);
    if (text === null) continue;
    await store.backup(kind, text, saveMetaOf(text, env.now(), null), options);
    count++;
  }

  const held = (await store.backups()).length;
  const summary = `${new Date(env.now()).toISOString()} · ${count} mục · ${held} bản sao lưu`;
  await store.kvSet(migratedKvKey, summary);
  return summary;
}
