// The save database's operations inside the browser's SQLite worker. Requests
// arrive one at a time, so nothing here interleaves inside SQLite.

import { defaultBackupKeep, type BackupOptions, type SaveMeta } from './StoreBackend';
import { createMigrationsTable, pendingMigrations, sql } from './sqlSchema';
import { backupValues, putValues, worldText } from './sqlRows';
import type { OpenedDatabase, SqlConnection } from './SqlConnection';
import type { WorkerRequest, WorkerReply } from './workerProtocol';

export interface OpenResult {
  sqlite: string;
  schema: number;
}

type Op = (args: unknown[]) => unknown;

export function errorText(error: unknown): string {
  return error instanceof Error ? `${error.name}: ${error.message}` : String(error);
}

export class SqliteOps {
  private db: OpenedDatabase | null = null;
  private readonly ops: Record<string, Op>;

  constructor(
    private readonly openDatabase: () => Promise<OpenedDatabase>,
    private readonly now: () => number = Date.now,
  ) {
    this.ops = {
      get: ([slot]) => this.conn().all(sql.get, [slot])[0] ?? null,
      put: ([slot, core, world, meta]) => this.put(String(slot), String(core), world as never, meta as SaveMeta),
      list: () => this.conn().all(sql.list),
      remove: ([slot]) => {
        this.conn().run(sql.remove, [slot]);
      },
      backup: ([kind, core, meta, options]) =>
        this.backup(String(kind), String(core), meta as SaveMeta, (options ?? {}) as BackupOptions),
      backups: ([kind]) =>
        kind === undefined || kind === null ? this.conn().all(sql.backupList) : this.conn().all(sql.backupListKind, [kind]),
      getBackup: ([id]) => {
        const row = this.conn().all(sql.backupGet, [id])[0];
        return row ? row.core : null;
      },
      kvGet: ([key]) => this.conn().all(sql.kvGet, [key])[0]?.value ?? null,
      kvSet: ([key, value]) => {
        this.conn().run(sql.kvSet, [key, value]);
      },
      schemaVersion: () => this.schemaVersion(this.conn()),
    };
  }

  /** Answers one request; never throws. */
  async handle(request: WorkerRequest): Promise<WorkerReply> {
    try {
      const result = await this.run(request.op, request.args ?? []);
      return { id: request.id, ok: true, result };
    } catch (error) {
      return { id: request.id, ok: false, error: errorText(error) };
    }
  }

  private async run(op: string, args: unknown[]): Promise<unknown> {
    if (op === 'open') return this.open();
    const handler = Object.hasOwn(this.ops, op) ? this.ops[op] : undefined;
    if (!handler) throw new Error(`op lạ: ${op}`);
    return handler(args);
  }

  private async open(): Promise<OpenResult> {
    if (!this.db) {
      const opened = await this.openDatabase();
      opened.connection.run('PRAGMA foreign_keys = ON');
      this.migrate(opened.connection);
      this.db = opened;
    }
    return { sqlite: this.db.sqlite, schema: this.schemaVersion(this.db.connection) };
  }

  private migrate(conn: SqlConnection): void {
    conn.run(createMigrationsTable);
    const applied = conn.all(sql.applied).map((row) => Number(row.version));
    for (const migration of pendingMigrations(applied)) {
      conn.transaction(() => {
        for (const statement of migration.statements) conn.run(statement);
        conn.run(sql.markApplied, [migration.version, migration.name, this.now()]);
      });
    }
  }

  private conn(): SqlConnection {
    if (!this.db) throw new Error('cơ sở dữ liệu chưa mở');
    return this.db.connection;
  }

  private schemaVersion(conn: SqlConnection): number {
    return Number(conn.all(sql.schemaVersion)[0]?.v ?? 0);
  }

  private put(slot: string, core: string, world: string | object | null, meta: SaveMeta): number {
    const text = worldText(world);
    this.conn().run(sql.put, putValues(slot, core, text, meta ?? {}, this.now()));
    return text?.length ?? 0;
  }

  private backup(kind: string, core: string, meta: SaveMeta, options: BackupOptions): void {
    const conn = this.conn();
    conn.transaction(() => {
      if (options.onlyIfAbsent && Number(conn.all(sql.backupCount, [kind])[0]?.n ?? 0) > 0) return;
      conn.run(sql.backupAdd, backupValues(kind, core, meta ?? {}, this.now()));
      conn.run(sql.backupTrim, [kind, kind, options.keep ?? defaultBackupKeep]);
    });
  }
}
