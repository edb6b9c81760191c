// Saves in a SQLite database in the browser's private file system. SQLite
// runs in a dedicated worker, the only place that may hold the file system's
// synchronous handles; this side numbers the requests and matches replies.

import { stringifyWorld } from '../../shared';
import type { BackendInfo, BackupInfo, BackupOptions, SaveListing, SaveMeta, SaveRecord, StoreBackend, WorldValue } from './StoreBackend';
import { opfsKind } from './storeKinds';
import { toBackupInfo, toListing, toSaveRecord } from './sqlRows';
import { withTimeout } from './withTimeout';
import type { WorkerReply, WorkerRequest } from './workerProtocol';

/** The part of a `Worker` this store uses. */
export interface WorkerLike {
  onmessage: ((event: { data: WorkerReply }) => void) | null;
  onerror: ((event: { message?: string }) => void) | null;
  postMessage(message: WorkerRequest): void;
  terminate(): void;
}

export interface OpfsSqliteStoreOptions {
  startWorker?: () => WorkerLike;
  now?: () => number;
}

interface Waiting {
  resolve(value: unknown): void;
  reject(error: Error): void;
}

export const openLimitMs = 15_000;
export const writeLimitMs = 12_000;
const restartPauseMs = 300;
/** Pauses a restart waits at most for the ended worker's file handles. */
const restartTries = 10;

function startSqliteWorker(): WorkerLike {
  if (typeof Worker === 'undefined') throw new Error('không có Web Worker');
  return new Worker(new URL('./sqliteWorker.ts', import.meta.url), {
    type: 'module',
    name: 'qnvl-sqlite',
  }) as unknown as WorkerLike;
}

/** Data that cannot be copied to the worker: a restart would not help. */
function isCloneError(error: unknown): boolean {
  const e = error as { name?: unknown; message?: unknown } | null;
  return /clone/i.test(`${e?.name ?? ''} ${e?.message ?? ''}`);
}

/**
 * An ended worker lets go of its file handles a while after it is ended;
 * until then the new worker cannot open the pool, and the write would fail
 * although the database is fine.
 */
function handlesStillHeld(error: unknown): boolean {
  return /NoModificationAllowed/.test(String(error));
}

const sleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

export class OpfsSqliteStore implements StoreBackend {
  readonly kind = opfsKind;
  worker: WorkerLike | null = null;
  seq = 0;
  readonly waiting = new Map<number, Waiting>();
  opening: Promise<void> | null = null;
  info: BackendInfo | null = null;
  reopening: Promise<void> | null = null;
  private readonly startWorker: () => WorkerLike;
  private readonly now: () => number;

  constructor(options: OpfsSqliteStoreOptions = {}) {
    this.startWorker = options.startWorker ?? startSqliteWorker;
    this.now = options.now ?? Date.now;
  }

  ready(): Promise<void> {
    this.opening ??= this.open();
    return this.opening;
  }

  private async open(): Promise<void> {
    try {
      const worker = this.startWorker();
      this.worker = worker;
      worker.onmessage = (event) => this.settle(event.data);
      worker.onerror = (event) => this.failWaiting(`worker sqlite: ${event?.message || 'không tải được'}`);
      this.info = (await withTimeout(this.call('open', []), openLimitMs, 'mở sqlite quá lâu')) as BackendInfo;
    } catch (error) {
      this.dropWorker();
      throw error;
    }
  }

  close(): void {
    this.failWaiting('sqlite chưa mở');
    this.dropWorker();
    this.opening = null;
  }

  private dropWorker(): void {
    this.worker?.terminate();
    this.worker = null;
  }

  private settle(reply: WorkerReply): void {
    const waiting = this.waiting.get(reply?.id);
    // A late reply to a request that a restart already failed.
    if (!waiting) return;
    this.waiting.delete(reply.id);
    if (reply.ok) waiting.resolve(reply.result);
    else waiting.reject(new Error(reply.error || 'lỗi sqlite'));
  }

  private failWaiting(message: string): void {
    const waiting = [...this.waiting.values()];
    this.waiting.clear();
    for (const request of waiting) request.reject(new Error(message));
  }

  private call(op: string, args: unknown[]): Promise<unknown> {
    const worker = this.worker;
    if (!worker) return Promise.reject(new Error('sqlite chưa mở'));
    const id = ++this.seq;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject });
      try {
        worker.postMessage({ id, op, args });
      } catch (error) {
        this.waiting.delete(id);
        reject(error as Error);
      }
    });
  }

  private restart(): Promise<void> {
    this.reopening ??= (async () => {
      this.failWaiting('mở lại sqlite');
      this.dropWorker();
      for (let tries = 1; ; tries++) {
        this.opening = null;
        await sleep(restartPauseMs);
        try {
          return await this.ready();
        } catch (error) {
          if (!handlesStillHeld(error) || tries >= restartTries) throw error;
        }
      }
    })().finally(() => {
      this.reopening = null;
    });
    return this.reopening;
  }

  /** A write that a stuck or crashed worker gets one more chance at, after a restart. */
  private async write(op: string, args: unknown[]): Promise<unknown> {
    try {
      return await withTimeout(this.call(op, args), writeLimitMs, 'sqlite ghi quá lâu');
    } catch (error) {
      if (isCloneError(error)) throw error;
      await this.restart();
      return withTimeout(this.call(op, args), writeLimitMs, 'sqlite ghi quá lâu');
    }
  }

  async get(slot: string): Promise<SaveRecord | null> {
    return toSaveRecord((await this.call('get', [slot])) as Record<string, unknown> | null);
  }

  async put(slot: string, core: string, world: WorldValue, meta: SaveMeta): Promise<void> {
    const stamped = { ...meta, at: meta.at ?? this.now() };
    try {
      await this.write('put', [slot, core, world, stamped]);
    } catch (error) {
      if (!isCloneError(error) || world === null || typeof world !== 'object') throw error;
      await this.write('put', [slot, core, stringifyWorld(world), stamped]);
    }
  }

  async list(): Promise<SaveListing[]> {
    return ((await this.call('list', [])) as Record<string, unknown>[]).map(toListing);
  }

  async remove(slot: string): Promise<void> {
    await this.call('remove', [slot]);
  }

  async backup(kind: string, core: string, meta: SaveMeta, options: BackupOptions = {}): Promise<void> {
    await this.write('backup', [kind, core, { ...meta, at: meta.at ?? this.now() }, options]);
  }

  async backups(kind?: string): Promise<BackupInfo[]> {
    const rows = (await this.call('backups', kind === undefined ? [] : [kind])) as Record<string, unknown>[];
    return rows.map(toBackupInfo);
  }

  async getBackup(id: number): Promise<string | null> {
    return ((await this.call('getBackup', [id])) as string | null) ?? null;
  }

  async kvGet(key: string): Promise<string | null> {
    return ((await this.call('kvGet', [key])) as string | null) ?? null;
  }

  async kvSet(key: string, value: string): Promise<void> {
    await this.write('kvSet', [key, value]);
  }

  async schemaVersion(): Promise<number> {
    return Number(await this.call('schemaVersion', []));
  }
}
