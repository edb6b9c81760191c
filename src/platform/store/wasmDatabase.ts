// Opens the save database of the browser's SQLite worker: the official
// WebAssembly build over its pool of private-file-system access handles.

import sqlite3InitModule, { type Database } from '@sqlite.org/sqlite-wasm';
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
  return { connection: connectionOf(db), sqlite: sqlite3.version.libVersion };
}
