// The save database's schema, its migrations and every statement the SQL
// back-ends run. The shell's database and the browser's worker share them, so
// a database file reads the same under either.

export const createMigrationsTable =
  'CREATE TABLE IF NOT EXISTS schema_migrations(version INTEGER PRIMARY KEY, name TEXT NOT NULL, applied_at INTEGER NOT NULL)';

export interface Migration {
  version: number;
  name: string;
  statements: readonly string[];
}

/** In ascending version order; a database records each one it applied. */
export const migrations: readonly Migration[] = [
  {
    version: 1,
    name: 'bảng saves, backups, kv',
    statements: [
      'CREATE TABLE IF NOT EXISTS saves(slot TEXT PRIMARY KEY, v INTEGER NOT NULL DEFAULT 0, day INTEGER NOT NULL DEFAULT 0, coins INTEGER NOT NULL DEFAULT 0, at INTEGER NOT NULL, core TEXT NOT NULL, world TEXT)',
      'CREATE TABLE IF NOT EXISTS backups(id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, at INTEGER NOT NULL, day INTEGER NOT NULL DEFAULT 0, coins INTEGER NOT NULL DEFAULT 0, v INTEGER NOT NULL DEFAULT 0, core TEXT NOT NULL)',
      'CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)',
    ],
  },
  {
    version: 2,
    name: 'cột build (bản game đã ghi) + chỉ mục backups theo loại',
    statements: [
      'ALTER TABLE saves ADD COLUMN build TEXT',
      'ALTER TABLE backups ADD COLUMN build TEXT',
      'CREATE INDEX IF NOT EXISTS backups_kind_id ON backups(kind, id)',
    ],
  },
];

/** Statements with "?" placeholders, bound in the order their comments give. */
export const sql = {
  /** slot */
  get: 'SELECT slot, v, day, coins, at, core, world FROM saves WHERE slot = ?',
  /** slot, v, day, coins, at, core, world, build; a null world keeps the stored one */
  put:
    'INSERT INTO saves(slot, v, day, coins, at, core, world, build) VALUES(?, ?, ?, ?, ?, ?, ?, ?) ' +
    'ON CONFLICT(slot) DO UPDATE SET v = excluded.v, day = excluded.day, coins = excluded.coins, ' +
    'at = excluded.at, core = excluded.core, world = COALESCE(excluded.world, saves.world), build = excluded.build',
  list: 'SELECT slot, day, coins, at, v FROM saves ORDER BY at DESC',
  /** slot */
  remove: 'DELETE FROM saves WHERE slot = ?',
  /** kind */
  backupCount: 'SELECT COUNT(*) AS n FROM backups WHERE kind = ?',
  /** kind, at, day, coins, v, core, build */
  backupAdd: 'INSERT INTO backups(kind, at, day, coins, v, core, build) VALUES(?, ?, ?, ?, ?, ?, ?)',
  /** kind, kind, keep */
  backupTrim:
    'DELETE FROM backups WHERE kind = ? AND id NOT IN (SELECT id FROM backups WHERE kind = ? ORDER BY id DESC LIMIT ?)',
  backupList: 'SELECT id, kind, at, day, coins, v FROM backups ORDER BY id DESC',
  /** kind */
  backupListKind: 'SELECT id, kind, at, day, coins, v FROM backups WHERE kind = ? ORDER BY id DESC',
  /** id */
  backupGet: 'SELECT core FROM backups WHERE id = ?',
  /** key */
  kvGet: 'SELECT value FROM kv WHERE key = ?',
  /** key, value */
  kvSet: 'INSERT INTO kv(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value',
  applied: 'SELECT version FROM schema_migrations',
  /** version, name, applied_at */
  markApplied: 'INSERT INTO schema_migrations(version, name, applied_at) VALUES(?, ?, ?)',
  schemaVersion: 'SELECT MAX(version) AS v FROM schema_migrations',
} as const;

export function pendingMigrations(applied: Iterable<number>): Migration[] {
  const done = new Set(applied);
  return migrations.filter((m) => !done.has(m.version)).sort((a, b) => a.version - b.version);
}

/**
 * One text that applies a migration and records it, for a bridge that takes
 * several statements per call but binds no values across them: the
 * bookkeeping row is written into the text, the name as a quoted literal.
 */
export function migrationScript(migration: Migration, appliedAt: number): string {
  const name = `'${migration.name.replaceAll("'", "''")}'`;
  const mark = `INSERT INTO schema_migrations(version, name, applied_at) VALUES(${migration.version}, ${name}, ${Math.trunc(appliedAt)})`;
  return `BEGIN;\n${[...migration.statements, mark].join(';\n')};\nCOMMIT;`;
}
