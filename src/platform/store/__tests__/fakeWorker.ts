// A stand-in of the browser SQLite worker: the real operations over a real
// SQLite, messages copied with the structured clone as a worker's are, and
// answered asynchronously. Tests can make it stall or crash.

import { SqliteOps } from '../SqliteOps';
import type { WorkerLike } from '../OpfsSqliteStore';
import type { WorkerReply, WorkerRequest } from '../workerProtocol';
import { openSqlite, sqliteConnection } from './betterSqlite';

type Db = ReturnType<typeof openSqlite>;

export class FakeWorker implements WorkerLike {
  onmessage: ((event: { data: WorkerReply }) => void) | null = null;
  onerror: ((event: { message?: string }) => void) | null = null;
  terminated = false;
  /** Requests received and left unanswered while set. */
  stalled = false;
  readonly received: WorkerRequest[] = [];
  private readonly ops: SqliteOps;

  constructor(db: Db, now: () => number) {
    const version = (db.prepare('SELECT sqlite_version() AS v').get() as { v: string }).v;
    this.ops = new SqliteOps(async () => ({ connection: sqliteConnection(db), sqlite: version }), now);
  }

  postMessage(message: WorkerRequest): void {
    const request = structuredClone(message);
    this.received.push(request);
    if (this.stalled) return;
    setTimeout(async () => {
      const reply = await this.ops.handle(request);
      if (!this.terminated) this.onmessage?.({ data: structuredClone(reply) });
    }, 0);
  }

  terminate(): void {
    this.terminated = true;
  }

  crash(message: string): void {
    this.onerror?.({ message });
  }
}

/** Workers over one database file, the way a browser restarts a worker over the same file. */
export function fakeWorkers(db: Db, now: () => number) {
  const started: FakeWorker[] = [];
  return {
    started,
    start: (): FakeWorker => {
      const worker = new FakeWorker(db, now);
      started.push(worker);
      return worker;
    },
  };
}
