import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { NativeSqlStore } from '../NativeSqlStore';
import { OpfsSqliteStore } from '../OpfsSqliteStore';
import { migrationScript, migrations } from '../sqlSchema';
import type { StoreBackend } from '../StoreBackend';
import { openSqlite, sqlPluginStandIn } from './betterSqlite';
import { fakeWorkers } from './fakeWorker';

type Db = ReturnType<typeof openSqlite>;

let folder = '';
let file = '';
beforeEach(() => {
  folder = mkdtempSync(join(tmpdir(), 'qnvl-sql-'));
  file = join(folder, 'qnvl.db');
});
afterEach(() => rmSync(folder, { recursive: true, force: true }));

const appliedAt = 1_700_000_000_000;
const now = () => appliedAt;

/** Each SQL back-end opened over the database file, and closed again. */
const sqlStores: Array<[string, (db: Db) => StoreBackend]> = [
  ['NativeSqlStore', (db) => new NativeSqlStore({ bridge: () => sqlPluginStandIn(db), now })],
  ['OpfsSqliteStore', (db) => new OpfsSqliteStore({ startWorker: fakeWorkers(db, now).start, now })],
];

async function withStore<T>(make: (db: Db) => StoreBackend, use: (store: StoreBackend, db: Db) => Promise<T>): Promise<T> {
  const db = openSqlite(file);
  const store = make(db);
  try {
    await store.ready();
    return await use(store, db);
  } finally {
    await store.close?.();
    db.close();
  }
}

function columns(db: Db, table: string): string[] {
  return (db.prepare(`PRAGMA table_info(${table})`).all() as Array<{ name: string }>).map((c) => c.name);
}

/** A file as the first release left it: schema 1 with a save and a backup. */
function versionOneFile(): void {
  const db = openSqlite(file);
  db.exec('CREATE TABLE schema_migrations(version INTEGER PRIMARY KEY, name TEXT NOT NULL, applied_at INTEGER NOT NULL)');
  for (const statement of migrations[0].statements) db.exec(statement);
  db.prepare('INSERT INTO schema_migrations VALUES(1, ?, 5)').run(migrations[0].name);
  db.exec(`INSERT INTO saves(slot, v, day, coins, at, core, world) VALUES('main', 4, 8, 120, 99, '{"day":8}', 'w8')`);
  db.exec(`INSERT INTO backups(kind, at, day, coins, v, core) VALUES('day', 98, 7, 100, 4, '{"day":7}')`);
  db.close();
}

describe.each(sqlStores)('%s schema', (_name, make) => {
  it('brings an empty file to version 2 with both bookkeeping rows', async () => {
    await withStore(make, async (store, db) => {
      expect(await store.schemaVersion()).toBe(2);
      expect(db.prepare('SELECT version, name, applied_at FROM schema_migrations ORDER BY version').all()).toEqual([
        { version: 1, name: 'bảng saves, backups, kv', applied_at: appliedAt },
        { version: 2, name: 'cột build (bản game đã ghi) + chỉ mục backups theo loại', applied_at: appliedAt },
      ]);
      expect(columns(db, 'saves')).toEqual(['slot', 'v', 'day', 'coins', 'at', 'core', 'world', 'build']);
      expect(columns(db, 'backups')).toEqual(['id', 'kind', 'at', 'day', 'coins', 'v', 'core', 'build']);
      expect(columns(db, 'kv')).toEqual(['key', 'value']);
    });
  });

  it('applies nothing when opened again', async () => {
    await withStore(make, async () => {});
    await withStore(make, async (store, db) => {
      expect(await store.schemaVersion()).toBe(2);
      expect(db.prepare('SELECT COUNT(*) AS n FROM schema_migrations').get()).toEqual({ n: 2 });
    });
  });

  it('adds the build columns and the index to a version-1 file and keeps its rows', async () => {
    versionOneFile();
    await withStore(make, async (store, db) => {
      expect(await store.schemaVersion()).toBe(2);
      expect(columns(db, 'saves')).toContain('build');
      expect(db.prepare("SELECT name FROM sqlite_master WHERE type = 'index' AND name = 'backups_kind_id'").get()).toBeTruthy();
      expect(await store.get('main')).toEqual({ slot: 'main', v: 4, day: 8, coins: 120, at: 99, core: '{"day":8}', world: 'w8' });
      expect(await store.backups('day')).toEqual([{ id: 1, kind: 'day', at: 98, day: 7, coins: 100, v: 4 }]);
    });
  });

  it('writes the build beside the save', async () => {
    await withStore(make, async (store, db) => {
      await store.put('main', '{}', null, { v: 4, day: 1, coins: 0, at: 1, build: '0.1.8+abc' });
      await store.backup('day', '{}', { v: 4, day: 1, coins: 0, at: 1, build: null });
      expect(db.prepare('SELECT build FROM saves').get()).toEqual({ build: '0.1.8+abc' });
      expect(db.prepare('SELECT build FROM backups').get()).toEqual({ build: null });
    });
  });
});

describe('NativeSqlStore migrations', () => {
  it('rolls a failing migration back whole and fails to open', async () => {
    versionOneFile();
    const db = openSqlite(file);
    const plugin = sqlPluginStandIn(db);
    plugin.failOn = 'CREATE INDEX';
    const store = new NativeSqlStore({ bridge: () => plugin, now });
    await expect(store.ready()).rejects.toThrow('syntax error');
    expect(columns(db, 'saves')).not.toContain('build');
    expect(db.prepare('SELECT MAX(version) AS v FROM schema_migrations').get()).toEqual({ v: 1 });
    await expect(store.get('main')).rejects.toThrow('kho SQLite của ứng dụng chưa mở');
    db.close();
  });

  it('sends each migration as one text with its bookkeeping row, the name quoted', () => {
    const text = migrationScript({ version: 7, name: "it's", statements: ['A', 'B'] }, 12.7);
    expect(text).toBe("BEGIN;\nA;\nB;\nINSERT INTO schema_migrations(version, name, applied_at) VALUES(7, 'it''s', 12);\nCOMMIT;");
  });
});
