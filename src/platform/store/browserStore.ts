// The page's one store front and journal archive, over the browser's own
// storage, and the diagnostics the page shows as `__store`.

import { publishHooks } from '../publish';
import { inNativeShell } from '../shell';
import { LedgerArchive } from './LedgerArchive';
import type { BackendMaker } from './openStore';
import { StoreFront } from './StoreFront';
import { idbKind, localKind, nativeSqlKind, opfsKind } from './storeKinds';

// Each back-end's module loads only when its kind is tried.
const makers: Record<string, BackendMaker> = {
  [nativeSqlKind]: async () => new (await import('./NativeSqlStore')).NativeSqlStore(),
  [opfsKind]: async () => new (await import('./OpfsSqliteStore')).OpfsSqliteStore(),
  [idbKind]: async () => new (await import('./IdbStore')).IdbStore(),
  [localKind]: async () => new (await import('./LocalStore')).LocalStore(),
};

export const saveStore = new StoreFront({
  storage: () => globalThis.localStorage,
  query: () => globalThis.location?.search ?? '',
  inNativeShell,
  makers,
  now: Date.now,
  sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
  log: (...parts) => console.warn(...parts),
  storageManager: () => globalThis.navigator?.storage,
});

export const ledgerArchive = new LedgerArchive();

if (typeof window !== 'undefined') publishHooks({ __store: { info: saveStore.info, stats: saveStore.stats } });
