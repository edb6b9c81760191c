// Saves in IndexedDB, for browsers without the private file system: the same
// slots, backups and key-value pairs as the SQL stores.

import { defaultBackupKeep, type BackupInfo, type BackupOptions, type SaveListing, type SaveMeta, type SaveRecord, type StoreBackend, type WorldValue } from './StoreBackend';
import { idbKind } from './storeKinds';
import { worldText } from './sqlRows';
import { requestResult, transactionDone } from './idbRequest';

const databaseName = 'qnvl-saves';
const databaseVersion = 1;

interface SavedRow extends SaveRecord {
  build: string | null;
}

interface BackupRow extends BackupInfo {
  core: string;
  build: string | null;
}

function createStores(db: IDBDatabase): void {
  db.createObjectStore('saves', { keyPath: 'slot' });
  db.createObjectStore('backups', { keyPath: 'id', autoIncrement: true }).createIndex('kind', 'kind');
  db.createObjectStore('kv');
}

function backupInfo(row: BackupRow): BackupInfo {
  return { id: row.id, kind: row.kind, at: row.at, day: row.day, coins: row.coins, v: row.v };
}

export class IdbStore implements StoreBackend {
  readonly kind = idbKind;
  db: IDBDatabase | null = null;
  opening: Promise<void> | null = null;
  private readonly factory: IDBFactory | undefined;
  private readonly now: () => number;

  constructor(options: { indexedDB?: IDBFactory; now?: () => number } = {}) {
    this.factory = options.indexedDB ?? globalThis.indexedDB;
    this.now = options.now ?? Date.now;
  }

  ready(): Promise<void> {
    this.opening ??= this.open();
    return this.opening;
  }

  private open(): Promise<void> {
    const factory = this.factory;
    if (!factory) return Promise.reject(new Error('không có IndexedDB'));
    return new Promise((resolve, reject) => {
      const request = factory.open(databaseName, databaseVersion);
      request.onupgradeneeded = (event) => {
        if (event.oldVersion < 1) createStores(request.result);
      };
      request.onsuccess = () => {
        const db = request.result;
        // Another page upgrading the database must not wait on this one.
        db.onversionchange = () => db.close();
        this.db = db;
        resolve();
      };
      request.onerror = () => reject(request.error ?? new Error('không mở được IndexedDB'));
      request.onblocked = () => reject(new Error('IndexedDB bị chặn'));
    });
  }

  close(): void {
    this.db?.close();
    this.db = null;
  }

  private tx(store: string, mode: IDBTransactionMode = 'readonly'): IDBTransaction {
    if (!this.db) throw new Error('IndexedDB chưa mở');
    return this.db.transaction(store, mode);
  }

  private async read<T>(store: string, ask: (s: IDBObjectStore) => IDBRequest<T>): Promise<T> {
    return requestResult(ask(this.tx(store).objectStore(store)));
  }

  private async write(store: string, work: (s: IDBObjectStore) => void | Promise<void>): Promise<void> {
    const tx = this.tx(store, 'readwrite');
    const done = transactionDone(tx);
    try {
      await work(tx.objectStore(store));
    } catch (error) {
      done.catch(() => {});
      tx.abort();
      throw error;
    }
    await done;
  }

  async get(slot: string): Promise<SaveRecord | null> {
    const row = (await this.read('saves', (s) => s.get(slot))) as SavedRow | undefined;
    return row ?? null;
  }

  async put(slot: string, core: string, world: WorldValue, meta: SaveMeta): Promise<void> {
    const text = worldText(world);
    await this.write('saves', async (store) => {
      const stored = text === null ? ((await requestResult(store.get(slot))) as SavedRow | undefined) : undefined;
      const row: SavedRow = {
        slot,
        v: meta.v,
        day: meta.day,
        coins: Math.round(meta.coins),
        at: meta.at ?? this.now(),
        core,
        world: text ?? stored?.world ?? null,
        build: meta.build ?? null,
      };
      store.put(row);
    });
  }

  async list(): Promise<SaveListing[]> {
    const rows = (await this.read('saves', (s) => s.getAll())) as SavedRow[];
    return rows
      .map(({ slot, day, coins, at, v }) => ({ slot, day, coins, at, v }))
      .sort((a, b) => b.at - a.at);
  }

  async remove(slot: string): Promise<void> {
    await this.write('saves', (store) => {
      store.delete(slot);
    });
  }

  async backup(kind: string, core: string, meta: SaveMeta, options: BackupOptions = {}): Promise<void> {
    await this.write('backups', async (store) => {
      const old = (await requestResult(store.index('kind').getAllKeys(kind))) as number[];
      if (options.onlyIfAbsent && old.length > 0) return;
      const row = {
        kind,
        at: meta.at ?? this.now(),
        day: meta.day,
        coins: Math.round(meta.coins),
        v: meta.v,
        core,
        build: meta.build ?? null,
      };
      const id = (await requestResult(store.add(row))) as number;
      const ids = [...old, id].sort((a, b) => b - a);
      for (const stale of ids.slice(options.keep ?? defaultBackupKeep)) store.delete(stale);
    });
  }

  async backups(kind?: string): Promise<BackupInfo[]> {
    const rows = (await this.read('backups', (s) =>
      kind === undefined ? s.getAll() : s.index('kind').getAll(kind),
    )) as BackupRow[];
    return rows.map(backupInfo).sort((a, b) => b.id - a.id);
  }

  async getBackup(id: number): Promise<string | null> {
    const row = (await this.read('backups', (s) => s.get(id))) as BackupRow | undefined;
    return row?.core ?? null;
  }

  async kvGet(key: string): Promise<string | null> {
    const value = (await this.read('kv', (s) => s.get(key))) as string | undefined;
    return value ?? null;
  }

  async kvSet(key: string, value: string): Promise<void> {
    await this.write('kv', (store) => {
      store.put(value, key);
    });
  }

  async schemaVersion(): Promise<number> {
    return this.db ? this.db.version : 0;
  }
}
