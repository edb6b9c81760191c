// Saves in the desktop shell's SQLite database, through its SQL bridge.

import { defaultBackupKeep, type BackupInfo, type BackupOptions, type SaveListing, type SaveMeta, type SaveRecord, type StoreBackend, type WorldValue } from './StoreBackend';
import { nativeSqlKind } from './storeKinds';
import { createMigrationsTable, migrationScript, pendingMigrations, sql } from './sqlSchema';
import { backupValues, putValues, toBackupInfo, toListing, toSaveRecord, worldText } from './sqlRows';
import { nativeDatabaseName, type SqlBridge } from './SqlBridge';
import { shellSqlBridge } from './shellSqlBridge';

export interface NativeSqlStoreOptions {
  bridge?: () => SqlBridge | Promise<SqlBridge>;
  now?: () => number;
}

interface OpenDatabase {
  bridge: SqlBridge;
  name: string;
}

export class NativeSqlStore implements StoreBackend {
  readonly kind = nativeSqlKind;
  db: OpenDatabase | null = null;
  opening: Promise<void> | null = null;
  private readonly makeBridge: () => SqlBridge | Promise<SqlBridge>;
  private readonly now: () => number;

  constructor(options: NativeSqlStoreOptions = {}) {
    this.makeBridge = options.bridge ?? shellSqlBridge;
    this.now = options.now ?? Date.now;
  }

  ready(): Promise<void> {
    this.opening ??= this.open();
    return this.opening;
  }

  private async open(): Promise<void> {
    const bridge = await this.makeBridge();
    const name = await bridge.load(nativeDatabaseName);
    await bridge.execute(name, createMigrationsTable);
    const applied = await bridge.select(name, sql.applied);
    // Each migration is one call, so the bridge applies or rolls back its
    // statements and its bookkeeping row together.
    for (const migration of pendingMigrations(applied.map((row) => Number(row.version)))) {
      await bridge.execute(name, migrationScript(migration, this.now()));
    }
    this.db = { bridge, name };
  }

  private database(): OpenDatabase {
    if (!this.db) throw new Error('kho SQLite của ứng dụng chưa mở');
    return this.db;
  }

  private async select(query: string, values: unknown[] = []): Promise<Record<string, unknown>[]> {
    const db = this.database();
    return db.bridge.select(db.name, query, values);
  }

  private async execute(query: string, values: unknown[] = []): Promise<void> {
    const db = this.database();
    await db.bridge.execute(db.name, query, values);
  }

  async get(slot: string): Promise<SaveRecord | null> {
    return toSaveRecord((await this.select(sql.get, [slot]))[0]);
  }

  async put(slot: string, core: string, world: WorldValue, meta: SaveMeta): Promise<void> {
    await this.execute(sql.put, putValues(slot, core, worldText(world), meta, this.now()));
  }

  async list(): Promise<SaveListing[]> {
    return (await this.select(sql.list)).map(toListing);
  }

  async remove(slot: string): Promise<void> {
    await this.execute(sql.remove, [slot]);
  }

  async backup(kind: string, core: string, meta: SaveMeta, options: BackupOptions = {}): Promise<void> {
    if (options.onlyIfAbsent) {
      const [count] = await this.select(sql.backupCount, [kind]);
      if (Number(count?.n ?? 0) > 0) return;
    }
    await this.execute(sql.backupAdd, backupValues(kind, core, meta, this.now()));
    await this.execute(sql.backupTrim, [kind, kind, options.keep ?? defaultBackupKeep]);
  }

  async backups(kind?: string): Promise<BackupInfo[]> {
    const rows = kind === undefined ? await this.select(sql.backupList) : await this.select(sql.backupListKind, [kind]);
    return rows.map(toBackupInfo);
  }

  async getBackup(id: number): Promise<string | null> {
    const [row] = await this.select(sql.backupGet, [id]);
    return row ? String(row.core) : null;
  }

  async kvGet(key: string): Promise<string | null> {
    const [row] = await this.select(sql.kvGet, [key]);
    return row && row.value !== null && row.value !== undefined ? String(row.value) : null;
  }

  async kvSet(key: string, value: string): Promise<void> {
    await this.execute(sql.kvSet, [key, value]);
  }

  async schemaVersion(): Promise<number> {
    const [row] = await this.select(sql.schemaVersion);
    return Number(row?.v ?? 0);
  }
}
