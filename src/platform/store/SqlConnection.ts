// A synchronous SQLite connection as the worker's operations use it, so the
// same operations run over the WebAssembly build in the browser and over a
// native SQLite in tests.

export interface SqlConnection {
  run(query: string, values?: unknown[]): void;
  all(query: string, values?: unknown[]): Record<string, unknown>[];
  /** Runs `body` inside BEGIN … COMMIT, rolling back when it throws. */
  transaction<T>(body: () => T): T;
}

export interface OpenedDatabase {
  connection: SqlConnection;
  /** Version text of the SQLite library. */
  sqlite: string;
}
