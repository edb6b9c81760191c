// A store front over stand-ins: memory local storage, a fake clock, waits
// recorded instead of slept, and back-end makers chosen by each test.

import { IDBFactory } from 'fake-indexeddb';
import { IdbStore } from '../IdbStore';
import { LocalStore } from '../LocalStore';
import { NativeSqlStore } from '../NativeSqlStore';
import type { BackendMaker } from '../openStore';
import { StoreFront, type StoreFrontEnv } from '../StoreFront';
import { idbKind, localKind, nativeSqlKind } from '../storeKinds';
import { openSqlite, sqlPluginStandIn } from './betterSqlite';
import { MemoryStorage } from './memoryStorage';

export interface TestFront {
  front: StoreFront;
  env: StoreFrontEnv;
  storage: MemoryStorage;
  clock: { now: number };
  waits: number[];
  logs: unknown[][];
}

export function testFront(options: { makers?: Record<string, BackendMaker>; query?: string; native?: boolean } = {}): TestFront {
  const storage = new MemoryStorage();
  const clock = { now: 1_000_000 };
  const waits: number[] = [];
  const logs: unknown[][] = [];
  const env: StoreFrontEnv = {
    storage: () => storage,
    query: () => options.query ?? '',
    inNativeShell: () => options.native ?? false,
    makers: options.makers ?? {},
    now: () => clock.now,
    sleep: async (ms) => {
      waits.push(ms);
    },
    log: (...parts) => logs.push(parts),
  };
  return { front: new StoreFront(env), env, storage, clock, waits, logs };
}

/** Makers of working back-ends over fresh stand-ins. */
export function workingMakers(now: () => number = () => 1_000_000): Record<string, BackendMaker> {
  const db = openSqlite();
  const plugin = sqlPluginStandIn(db);
  const storage = new MemoryStorage();
  return {
    [nativeSqlKind]: () => new NativeSqlStore({ bridge: () => plugin, now }),
    [idbKind]: () => new IdbStore({ indexedDB: new IDBFactory(), now }),
    [localKind]: () => new LocalStore({ storage: () => storage }),
  };
}

export const failing = (message: string, name = 'Error'): BackendMaker => () => ({
  kind: 'x',
  ready: async () => {
    throw Object.assign(new Error(message), { name });
  },
}) as never;

