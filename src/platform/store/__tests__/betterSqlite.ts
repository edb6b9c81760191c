// Real SQLite behind the SQL back-ends' interfaces, for Node tests: a
// connection for the worker's operations and a stand-in of the shell's SQL
// plugin with its semantics (one named database, several statements per
// execute with "?" bound in order, rows keyed by column, the open transaction
// rolled back when a statement fails).

import Database from 'better-sqlite3';
import type { SqlBridge } from '../SqlBridge';
import type { SqlConnection } from '../SqlConnection';

type Db = InstanceType<typeof Database>;

export function openSqlite(file = ':memory:'): Db {
  return new Database(file);
}

export function sqliteConnection(db: Db): SqlConnection {
  return {
    run: (query, values = []) => {
      db.prepare(query).run(...(values as never[]));
    },
    all: (query, values = []) => db.prepare(query).all(...(values as never[])) as Record<string, unknown>[],
    transaction: (body) => db.transaction(body)(),
  };
}

/** Statements of a text, each with the count of its "?" placeholders; quotes respected. */
export function splitStatements(text: string): Array<{ sql: string; params: number }> {
  const out: Array<{ sql: string; params: number }> = [];
  let current = '';
  let params = 0;
  let quoted = false;
  for (const ch of text) {
    if (ch === "'") quoted = !quoted;
    if (!quoted && ch === ';') {
      if (current.trim()) out.push({ sql: current.trim(), params });
      current = '';
      params = 0;
      continue;
    }
    if (!quoted && ch === '?') params++;
    current += ch;
  }
  if (current.trim()) out.push({ sql: current.trim(), params });
  return out;
}

export interface PluginStandIn extends SqlBridge {
  /** Every call, in order, for tests that look at what was sent. */
  calls: Array<{ cmd: string; query?: string; values?: unknown[] }>;
  /** A text that makes the next statement containing it fail. */
  failOn: string | null;
}

export function sqlPluginStandIn(db: Db): PluginStandIn {
  const name = 'sqlite:qnvl.db';
  const loaded = new Set<string>();
  const need = (wanted: string) => {
    if (!loaded.has(wanted)) throw new Error(`database ${wanted} is not loaded`);
  };
  const plugin: PluginStandIn = {
    calls: [],
    failOn: null,
    async load(wanted) {
      plugin.calls.push({ cmd: 'load' });
      if (wanted !== name) throw new Error(`database ${wanted} cannot be loaded: only ${name} is kept`);
      loaded.add(wanted);
      return wanted;
    },
    async execute(wanted, query, values = []) {
      plugin.calls.push({ cmd: 'execute', query, values });
      need(wanted);
      let rest = [...values];
      let rowsAffected = 0;
      let lastInsertId = 0;
      try {
        for (const statement of splitStatements(query)) {
          if (plugin.failOn && statement.sql.includes(plugin.failOn)) throw new Error(`near "${plugin.failOn}": syntax error`);
          const bound = rest.slice(0, statement.params);
          rest = rest.slice(statement.params);
          const prepared = db.prepare(statement.sql);
          if (prepared.reader) {
            prepared.all(...(bound as never[]));
            continue;
          }
          const result = prepared.run(...(bound as never[]));
          rowsAffected = result.changes;
          lastInsertId = Number(result.lastInsertRowid);
        }
      } catch (error) {
        if (db.inTransaction) db.exec('ROLLBACK');
        throw new Error((error as Error).message);
      }
      return { rowsAffected, lastInsertId };
    },
    async select(wanted, query, values = []) {
      plugin.calls.push({ cmd: 'select', query, values });
      need(wanted);
      return db.prepare(query).all(...(values as never[])) as Record<string, unknown>[];
    },
    async close(wanted) {
      plugin.calls.push({ cmd: 'close' });
      loaded.delete(wanted);
    },
  };
  return plugin;
}
