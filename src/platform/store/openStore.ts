// Choosing and opening the save back-end of a page: the first of the
// preferred kinds that opens, a forced kind first.

import type { StoreBackend } from './StoreBackend';
import { idbKind, localKind, nativeSqlKind, opfsKind, storeKinds } from './storeKinds';
import { forceKey } from './storageKeys';
import { readKey, type StorageSource } from './safeStorage';

export type BackendMaker = () => StoreBackend | Promise<StoreBackend>;

export interface OpenEnv {
  storage: StorageSource;
  /** The page's query string. */
  query(): string;
  inNativeShell(): boolean;
  makers: Readonly<Record<string, BackendMaker>>;
  now(): number;
  sleep(ms: number): Promise<void>;
  log(...parts: unknown[]): void;
}

export interface StoreInfo {
  kind: string | null;
  skipped: string[];
  openMs: number;
  schema: number;
  sqlite?: string;
}

/** A kind from the `store` query parameter, else from local storage; only known kinds count. */
export function forcedStoreKind(env: Pick<OpenEnv, 'query' | 'storage'>): string | null {
  let wanted: string | null = null;
  try {
    wanted = new URLSearchParams(env.query()).get('store') ?? readKey(env.storage, forceKey);
  } catch {
    wanted = null;
  }
  return wanted !== null && storeKinds.includes(wanted) ? wanted : null;
}

export function storeOrder(inNativeShell: boolean, forced: string | null): string[] {
  const order = [inNativeShell ? nativeSqlKind : opfsKind, idbKind, localKind];
  if (forced === null) return order;
  const at = order.indexOf(forced);
  return at >= 0 ? order.slice(at) : [forced, ...order];
}

// A database that a closing tab still holds opens again within a few seconds.
const lockedDatabase = /NoModificationAllowed|Access Handles? cannot|createSyncAccessHandle|locked/i;
const lockRetries = 5;

function describeError(error: unknown): string {
  const e = error as { name?: unknown; message?: unknown } | null;
  return `${e?.name ?? ''} ${e?.message ?? String(error)}`;
}

export function errorMessage(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/** Opens a fresh instance of one kind, retrying only a locked browser database. */
export async function openStoreKind(kind: string, env: Pick<OpenEnv, 'makers' | 'sleep'>): Promise<StoreBackend> {
  const make = env.makers[kind];
  if (!make) throw new Error(`không có kho ${kind}`);
  for (let attempt = 0; ; attempt++) {
    let store: StoreBackend | null = null;
    try {
      store = await make();
      await store.ready();
      return store;
    } catch (error) {
      try {
        await store?.close?.();
      } catch {
        // The instance is dropped either way.
      }
      const retry = kind === opfsKind && attempt < lockRetries && lockedDatabase.test(describeError(error));
      if (!retry) throw error;
      await env.sleep(400 * (attempt + 1));
    }
  }
}

/** The first kind in order that opens, its figures recorded in `info`. */
export async function openStore(env: OpenEnv, info: StoreInfo): Promise<StoreBackend> {
  const started = env.now();
  let lastError: unknown = null;
  for (const kind of storeOrder(env.inNativeShell(), forcedStoreKind(env))) {
    try {
      const store = await openStoreKind(kind, env);
      info.kind = store.kind;
      info.openMs = Math.round(env.now() - started);
      info.schema = await store.schemaVersion().catch(() => 0);
      if (store.info?.sqlite !== undefined) info.sqlite = store.info.sqlite;
      return store;
    } catch (error) {
      lastError = error;
      info.skipped.push(`${kind}: ${errorMessage(error)}`.slice(0, 160));
      env.log('[kho lưu] bỏ qua', kind, error);
    }
  }
  throw lastError instanceof Error ? lastError : new Error('không mở được kho lưu nào');
}
