// Opens the save database of the browser's SQLite worker: the official
// WebAssembly build over its pool of private-file-system access handles.

import sqlite3InitModule, { type Database, type Sqlite3Static } from '@sqlite.org/sqlite-wasm';
import type { OpenedDatabase, SqlConnection } from './SqlConnection';

const poolName = 'qnvl-sahpool';
const poolDirectory = '.qnvl-sahpool';
const poolCapacity = 6;
const databaseFile = '/qnvl.sqlite3';

function hasSyncAccessHandles(): boolean {
  const scope = globalThis as { FileSystemFileHandle?: { prototype: object }; navigator?: Navigator };
  return (
    typeof scope.navigator?.storage?.getDirectory === 'function' &&
    scope.FileSystemFileHandle !== undefined &&
    'createSyncAccessHandle' in scope.FileSystemFileHandle.prototype
  );
}

function connectionOf(db: Database): SqlConnection {
  return {
    run: (query, values = []) => {
      db.exec({ sql: query, bind: values.length ? (values as never) : undefined });
    },
    all: (query, values = []) =>
      db.selectObjects(query, values.length ? (values as never) : undefined) as Record<string, unknown>[],
    transaction: (body) => db.transaction(() => body()),
  };
}

/**
 * The pool's files answer every reserved-lock check with "held", so SQLite
 * takes the journal of a write that was cut off (a worker ended in the middle
 * of a transaction: a page closed, a stuck write restarted) for another
 * connection's, never rolls it back, and reads half a write: the database is
 * malformed for good. The worker's one connection is the only one there is,
 * so nobody else can hold that lock: the check says so, and SQLite rolls the
 * cut-off write back the next time it reads.
 */
function rollBackCutOffWrites(sqlite3: Sqlite3Static, db: Database): void {
  const { capi, wasm } = sqlite3;
  const stack = wasm.pstack.pointer;
  try {
    const out = wasm.pstack.allocPtr();
    if (capi.sqlite3_file_control(db, 'main', capi.SQLITE_FCNTL_FILE_POINTER, out) !== 0) return;
    // pMethods is the first member of an sqlite3_file; every file of the pool shares the table.
    const methods = new capi.sqlite3_io_methods(wasm.peekPtr(wasm.peekPtr(out)));
    methods.installMethod('xCheckReservedLock', (_file: number, reserved: number) => {
      wasm.poke32(reserved, 0);
      return 0;
    });
  } finally {
    wasm.pstack.restore(stack);
  }
}

export async function openWasmDatabase(): Promise<OpenedDatabase> {
  if (!hasSyncAccessHandles()) throw new Error('không có OPFS (FileSystemSyncAccessHandle)');
  const sqlite3 = await sqlite3InitModule({
    print: () => {},
    printErr: (text: string) => console.error('[sqlite]', text),
  });
  const pool = await sqlite3.installOpfsSAHPoolVfs({
    name: poolName,
    directory: poolDirectory,
    initialCapacity: poolCapacity,
  });
  const db = new pool.OpfsSAHPoolDb(databaseFile);
  rollBackCutOffWrites(sqlite3, db);
  return { connection: connectionOf(db), sqlite: sqlite3.version.libVersion };
}
