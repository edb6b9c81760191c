// The store front: one back-end per page, opened once, every write to it in
// one ordered queue, and the local-storage mirror that each save pass writes
// before the database.

import type { BackupOptions, SaveMeta, StoreBackend, WorldValue } from './StoreBackend';
import { localKind } from './storeKinds';
import { pickBestSave, type BestSave } from './bestSave';
import { errorMessage, openStore, type OpenEnv, type StoreInfo } from './openStore';
import { migrateLocalSaves } from './migrateLocalSaves';
import { saveMetaOf } from './saveMetaOf';
import { backupKey, clearedAtKey, dayBackupKeys, mirrorAtKey, saveKey, worldKey } from './storageKeys';
import { readKey, readNumber, removeKey, trySetKey } from './safeStorage';

export interface StoreFrontEnv extends OpenEnv {
  /** The browser's storage manager, for persistence; absent where there is none. */
  storageManager?(): StorageManager | undefined;
}

export interface StoreStats {
  puts: number;
  putFails: number;
  lastPutMs: number;
  migrated: string;
}

const mainSlot = 'main';

export class StoreFront {
  readonly info: StoreInfo = { kind: null, skipped: [], openMs: 0, schema: 0 };
  readonly stats: StoreStats = { puts: 0, putFails: 0, lastPutMs: 0, migrated: '' };
  private opening: Promise<StoreBackend | null> | null = null;
  private active: StoreBackend | null = null;
  private closed = false;
  /** Ends in success whatever its writes did, so it never stops. */
  private queue: Promise<void> = Promise.resolve();
  private failuresInRow = 0;

  constructor(private readonly env: StoreFrontEnv) {}

  startStore(): Promise<StoreBackend | null> {
    if (this.closed) return Promise.resolve(null);
    this.opening ??= this.start();
    return this.opening;
  }

  private async start(): Promise<StoreBackend | null> {
    let store: StoreBackend;
    try {
      store = await openStore(this.env, this.info);
    } catch (error) {
      this.env.log('[kho lưu] không mở được', error);
      return null;
    }
    if (store.kind !== localKind) {
      try {
        this.stats.migrated = await migrateLocalSaves(store, this.env);
      } catch (error) {
        this.env.log('[kho lưu] chuyển bản lưu cũ', error);
        this.stats.migrated = `lỗi: ${errorMessage(error)}`;
      }
    }
    this.active = store;
    return store;
  }

  /** The store, or null when it has not opened within `ms`. */
  waitStore(ms: number): Promise<StoreBackend | null> {
    return Promise.race([
      this.startStore(),
      new Promise<null>((resolve) => setTimeout(() => resolve(null), ms)),
    ]);
  }

  /** The active store when it is a database; local storage alone is the mirror's business. */
  dbStore(): StoreBackend | null {
    return this.active && this.active.kind !== localKind ? this.active : null;
  }

  dbFailures(): number {
    return this.failuresInRow;
  }

  /**
   * Runs a write after every write queued before it has ended, so one
   * back-end applies them in the order received; the result is the write's own.
   */
  private enqueue<T>(write: () => Promise<T>): Promise<T> {
    const result = this.queue.then(write);
    this.queue = result.then(
      () => {},
      () => {},
    );
    return result;
  }

  /** Throws when local storage refuses the text (a full storage, say). */
  writeMirror(core: string, at: number = this.env.now()): number {
    this.env.storage().setItem(saveKey, core);
    trySetKey(this.env.storage, mirrorAtKey, `${at}|${core.length}`);
    return at;
  }

  putMain(slot: string, core: string, world: WorldValue, meta: SaveMeta): Promise<void> {
    const store = this.dbStore();
    if (!store) return Promise.resolve();
    return this.enqueue(async () => {
      const started = this.env.now();
      try {
        await store.put(slot, core, world, meta);
      } catch (error) {
        this.stats.putFails++;
        this.failuresInRow++;
        this.env.log('[kho lưu] ghi lỗi', error);
        throw error;
      }
      this.stats.puts++;
      this.stats.lastPutMs = Math.round(this.env.now() - started);
      this.failuresInRow = 0;
    });
  }

  queueBackup(kind: string, core: string, meta: SaveMeta, options?: BackupOptions): void {
    const store = this.dbStore();
    if (!store) return;
    this.enqueue(() => store.backup(kind, core, meta, options)).catch((error) =>
      this.env.log('[kho lưu] sao lưu lỗi', kind, error),
    );
  }

  flushStore(): Promise<void> {
    return this.queue;
  }

  async closeStore(): Promise<void> {
    this.closed = true;
    await this.opening?.catch(() => null);
    await this.queue;
    const store = this.active;
    this.active = null;
    try {
      await store?.close?.();
    } catch {
      // The page is handing the game over; nothing is left to do with the store.
    }
  }

  clearMain(): void {
    trySetKey(this.env.storage, clearedAtKey, String(this.env.now()));
    const store = this.dbStore();
    if (store) this.enqueue(() => store.remove(mainSlot)).catch(() => {});
  }

  async bestSave(): Promise<BestSave | null> {
    const mirror = readKey(this.env.storage, saveKey);
    const mirrorWorld = readKey(this.env.storage, worldKey);
    const store = this.dbStore();
    let row = null;
    if (store) {
      try {
        row = await store.get(mainSlot);
      } catch (error) {
        this.env.log('[kho lưu] đọc lỗi', error);
      }
    }
    if (row && row.at <= readNumber(this.env.storage, clearedAtKey)) row = null;
    return pickBestSave({ mirror, mirrorWorld, row, mirrorAt: readKey(this.env.storage, mirrorAtKey) });
  }

  freeMirrorSpace(): void {
    removeKey(this.env.storage, worldKey);
    if (!this.dbStore()) return;
    for (const key of [...dayBackupKeys, backupKey]) removeKey(this.env.storage, key);
  }

  async backupNow(kind: string, core: string): Promise<boolean> {
    const store = await this.waitStore(6000);
    if (!store || store.kind === localKind) return false;
    const meta = saveMetaOf(core, this.env.now(), null);
    return this.enqueue(() => store.backup(kind, core, meta, { keep: 3 })).then(
      () => true,
      () => false,
    );
  }

  /** Stores a save received from another device: the mirror first, then the database. */
  async importSave(core: string, world: string | null): Promise<void> {
    const at = this.env.now();
    let mirrored = this.tryWriteMirror(core, at);
    if (!mirrored) {
      this.freeMirrorSpace();
      mirrored = this.tryWriteMirror(core, at);
    }
    await this.waitStore(6000);
    const store = this.dbStore();
    const meta = saveMetaOf(core, at, null);
    if (!mirrored) {
      if (!store) throw new Error('Máy hết chỗ lưu — xoá bớt dữ liệu trình duyệt rồi thử lại');
      await this.enqueue(async () => {
        await store.put(mainSlot, core, world, meta);
        const back = await store.get(mainSlot);
        if (!back || back.core !== core) throw new Error('Ghi bản lưu chưa đủ (máy hết chỗ?) — thử lại');
      });
      // The old mirror would otherwise win over the row just written.
      removeKey(this.env.storage, saveKey);
      return;
    }
    if (store) await this.enqueue(() => store.put(mainSlot, core, world, meta));
    else if (world !== null) trySetKey(this.env.storage, worldKey, world);
  }

  private tryWriteMirror(core: string, at: number): boolean {
    try {
      this.writeMirror(core, at);
      return true;
    } catch {
      return false;
    }
  }

  async requestPersistence(): Promise<boolean> {
    try {
      const manager = this.env.storageManager?.();
      if (!manager?.persist) return false;
      if (await manager.persisted()) return true;
      return await manager.persist();
    } catch {
      return false;
    }
  }
}
