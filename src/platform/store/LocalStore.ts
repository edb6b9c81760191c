// The last resort: the store interface over fixed local-storage keys. It
// practically always opens, holds one copy per key and records no meta.

import type { BackupInfo, BackupOptions, SaveListing, SaveMeta, SaveRecord, StoreBackend, WorldValue } from './StoreBackend';
import { localKind } from './storeKinds';
import { worldText } from './sqlRows';
import { saveFigures, type SaveFigures } from './saveMetaOf';
import {
  backupKey,
  dayBackupKey,
  dayBackupKeys,
  kvPrefix,
  preMigrateKey,
  preUpdateKey,
  previousKey,
  rescueKey,
  saveKey,
  worldKey,
} from './storageKeys';

/** Backup ids are positions in this list. */
const backupKeys: readonly string[] = [backupKey, preUpdateKey, ...dayBackupKeys, rescueKey, previousKey];

function slotKey(slot: string): string {
  if (slot === 'main') return saveKey;
  if (slot === 'previous') return previousKey;
  return `${saveKey}/slot/${slot}`;
}

function backupKeyOf(kind: string, day: number): string | null {
  switch (kind) {
    case 'backup':
      return backupKey;
    case 'pre-update':
      return preUpdateKey;
    case 'day':
      return dayBackupKey(day);
    case 'rescue':
      return rescueKey;
    case 'previous':
      return previousKey;
  }
  const version = /^pre-migrate-v(.+)$/.exec(kind);
  return version ? preMigrateKey(version[1]) : null;
}

/** Texts that do not parse count as version 3, the format before versions were written. */
function figures(core: string): SaveFigures {
  return saveFigures(core, { day: 0, coins: 0, v: 3 });
}

/** The kind a key's copy reports: the key's last part, day keys as "day". */
function kindOfKey(key: string): string {
  return dayBackupKeys.includes(key) ? 'day' : key.slice(key.lastIndexOf('/') + 1);
}

export class LocalStore implements StoreBackend {
  readonly kind = localKind;
  private readonly storage: () => Storage;

  constructor(options: { storage?: () => Storage } = {}) {
    this.storage = options.storage ?? (() => globalThis.localStorage);
  }

  async ready(): Promise<void> {
    this.storage().getItem(saveKey);
  }

  async get(slot: string): Promise<SaveRecord | null> {
    const core = this.storage().getItem(slotKey(slot));
    if (core === null) return null;
    const world = slot === 'main' ? this.storage().getItem(worldKey) : null;
    return { slot, core, world, ...figures(core), at: 0 };
  }

  async put(slot: string, core: string, world: WorldValue, _meta: SaveMeta): Promise<void> {
    const storage = this.storage();
    storage.setItem(slotKey(slot), core);
    const text = worldText(world);
    if (slot === 'main' && text !== null) storage.setItem(worldKey, text);
  }

  async list(): Promise<SaveListing[]> {
    const core = this.storage().getItem(saveKey);
    return core === null ? [] : [{ slot: 'main', ...figures(core), at: 0 }];
  }

  async remove(slot: string): Promise<void> {
    const storage = this.storage();
    storage.removeItem(slotKey(slot));
    if (slot === 'main') storage.removeItem(worldKey);
  }

  async backup(kind: string, core: string, meta: SaveMeta, options: BackupOptions = {}): Promise<void> {
    const key = backupKeyOf(kind, Number(meta.day) || 0);
    if (key === null) return;
    const storage = this.storage();
    // A rescue copy, and any copy asked for only if absent, never replaces one.
    const keepsExisting = kind === 'rescue' || options.onlyIfAbsent;
    if (keepsExisting && storage.getItem(key) !== null) return;
    storage.setItem(key, core);
  }

  async backups(kind?: string): Promise<BackupInfo[]> {
    const storage = this.storage();
    const found: BackupInfo[] = [];
    backupKeys.forEach((key, id) => {
      const core = storage.getItem(key);
      const keyKind = kindOfKey(key);
      if (core === null || (kind !== undefined && kind !== keyKind)) return;
      found.push({ id, kind: keyKind, at: 0, ...figures(core) });
    });
    return found;
  }

  async getBackup(id: number): Promise<string | null> {
    const key = backupKeys[id];
    return key === undefined ? null : this.storage().getItem(key);
  }

  async kvGet(key: string): Promise<string | null> {
    return this.storage().getItem(kvPrefix + key);
  }

  async kvSet(key: string, value: string): Promise<void> {
    this.storage().setItem(kvPrefix + key, value);
  }

  async schemaVersion(): Promise<number> {
    return 0;
  }
}
