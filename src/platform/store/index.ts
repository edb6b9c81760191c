// Save storage: the store front and its back-ends, save versions, the save
// loop and loading, and the journal archive.

import { ledgerArchive, saveStore } from './browserStore';
import { movedRecently as movedRecentlyAt } from './movedRecently';
import type { BackupOptions, SaveMeta, WorldValue } from './StoreBackend';
import type { JournalEntry } from '../../world';

export type { BackendInfo, BackupInfo, BackupOptions, SaveListing, SaveMeta, SaveRecord, StoreBackend, WorldValue } from './StoreBackend';
export type { BestSave } from './bestSave';
export type { StoreInfo } from './openStore';
export type { StoreStats } from './StoreFront';
export { StoreFront } from './StoreFront';
export { storeKinds, nativeSqlKind, opfsKind, idbKind, localKind } from './storeKinds';
export * from './storageKeys';
export { saveMetaOf } from './saveMetaOf';
export { saveMeta } from './saveMeta';
export { migrateSave, migrationSteps, currentSaveVersion, type MigrationResult } from './migrateSave';
export { keepUnknownFields } from './keepUnknownFields';
export { fieldDiff, valueKindName, type FieldDiff, type ValueKind } from './fieldDiff';
export { showSyncReport, syncSteps, type SyncReportInput } from './showSyncReport';
export { SaveLoop, autosaveEveryMs, type SaveLoopHost, type SaveLoopServices, type SavedWorld } from './SaveLoop';
export { SaveLoader, type LoadableWorld, type LoaderServices, type LastMigration } from './SaveLoader';
export { saveSignature } from './saveSignature';
export { showSaveLocked } from './showSaveLocked';
export { saveTexts } from './saveTexts';
export { whenIdle } from './whenIdle';
export { LedgerArchive, type ArchivedEntry, keptDays } from './LedgerArchive';
export { saveStore, ledgerArchive };

const storage = () => globalThis.localStorage;

export const startStore = () => saveStore.startStore();
export const waitStore = (ms: number) => saveStore.waitStore(ms);
export const dbStore = () => saveStore.dbStore();
export const dbFailures = () => saveStore.dbFailures();
export const writeMirror = (core: string, at?: number) => saveStore.writeMirror(core, at);
export const putMain = (slot: string, core: string, world: WorldValue, meta: SaveMeta) => saveStore.putMain(slot, core, world, meta);
export const queueBackup = (kind: string, core: string, meta: SaveMeta, options?: BackupOptions) =>
  saveStore.queueBackup(kind, core, meta, options);
export const flushStore = () => saveStore.flushStore();
export const closeStore = () => saveStore.closeStore();
export const clearMain = () => saveStore.clearMain();
export const bestSave = () => saveStore.bestSave();
export const freeMirrorSpace = () => saveStore.freeMirrorSpace();
export const backupNow = (kind: string, core: string) => saveStore.backupNow(kind, core);
export const importSave = (core: string, world: string | null) => saveStore.importSave(core, world);
export const requestPersistence = () => saveStore.requestPersistence();
export const movedRecently = () => movedRecentlyAt(storage, Date.now());

export const archiveEntry = (gid: string, entry: JournalEntry) => ledgerArchive.archiveEntry(gid, entry);
export const flushArchive = () => ledgerArchive.flushArchive();
export const queryArchive = (gid: string, first: number, last: number) => ledgerArchive.queryArchive(gid, first, last);
export const pruneArchive = (gid: string, day: number, keep?: number) => ledgerArchive.pruneArchive(gid, day, keep);
export const pruneArchiveShort = (gid: string, day: number) => ledgerArchive.pruneArchiveShort(gid, day);
export { parseOrNull } from './parseOrNull';
export { readKey, readNumber, removeKey, trySetKey } from './safeStorage';
export type { StorageSource } from './safeStorage';
export { styledElement } from './styledElement';
export { withTimeout } from './withTimeout';
