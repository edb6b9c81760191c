// The save policy of a running game: a pass writes the mirror first, then the
// database, now and then with a world snapshot, a periodic backup and a copy
// per game day, and gives up the least important local copies when the
// storage is full.

import { stringifyWorld } from '../../shared';
import { keepUnknownFields } from './keepUnknownFields';
import { parseOrNull } from './parseOrNull';
import { saveMeta } from './saveMeta';
import { saveSignature, type SignedWorld } from './saveSignature';
import type { SaveLoader } from './SaveLoader';
import type { StoreFront } from './StoreFront';
import type { SaveMeta } from './StoreBackend';
import { writeFreeingSpace } from './freeingSpace';
import { saveTexts } from './saveTexts';
import { whenIdle } from './whenIdle';
import {
  backupKey,
  buildKey,
  dayBackupKey,
  dayBackupKeys,
  gameCopyKeys,
  preUpdateKey,
  previousKey,
  saveKey,
  worldKey,
} from './storageKeys';
import { readKey, removeKey, trySetKey, type StorageSource } from './safeStorage';

/** The running world as the save loop reaches it. */
export interface SavedWorld extends SignedWorld {
  save(): object;
  worldSnapshot(): object;
  bookGid(): string;
  gameOver: unknown;
}

/** The boot state the loop reads. */
export interface SaveLoopHost {
  playing(): boolean;
  loadFailed(): boolean;
  lockLost(): boolean;
  /** A save received from another device is being written. */
  moveInProgress(): boolean;
  sim(): SavedWorld | null;
  /** The scene's camera state, if there is a scene. */
  camera(): unknown;
  newGames(): number;
  stepCount(): number;
  inputCount(): number;
  pageHidden(): boolean;
}

export interface JournalPruning {
  pruneArchive(gid: string, day: number): Promise<void>;
  pruneArchiveShort(gid: string, day: number): Promise<void>;
}

export interface SaveLoopServices {
  front: Pick<StoreFront, 'writeMirror' | 'putMain' | 'queueBackup' | 'dbStore' | 'dbFailures' | 'clearMain'>;
  loader: Pick<SaveLoader, 'loadedRaw' | 'forget'>;
  archive: JournalPruning;
  storage: StorageSource;
  now(): number;
  buildId: string;
  toast(text: string): void;
  trackException(place: string, message: string): void;
  /** Adds a pass's duration to the frame profiler. */
  profile?(section: string, ms: number): void;
  idle?(task: () => void, timeoutMs: number): void;
  /** A clock for durations. */
  elapsed?(): number;
}

export const autosaveEveryMs = 5000;

const snapshotEvery = 6;
const backupEvery = 12;

export class SaveLoop {
  saveCount = 0;
  lastSaveDay = -1;
  lastSaveSignature = '';
  lastSnapshotSignature = '';
  spaceToastShown = false;
  saveScheduled = false;

  constructor(
    private readonly host: SaveLoopHost,
    private readonly services: SaveLoopServices,
  ) {}

  /** The keys a full storage gives up first: the world, then (with a database) the day and backup copies. */
  private spareKeys(): string[] {
    return this.services.front.dbStore() ? [worldKey, ...dayBackupKeys, backupKey] : [worldKey];
  }

  setWithFallback(key: string, text: string): boolean {
    const storage = this.services.storage;
    const spare = this.spareKeys().filter((k) => k !== key);
    return writeFreeingSpace(() => storage().setItem(key, text), spare, storage) === null;
  }

  saveGame(force = false, hidden = false): void {
    const { host, services } = this;
    const sim = host.sim();
    if (!host.playing() || !sim || sim.gameOver || host.loadFailed() || host.lockLost() || host.moveInProgress()) return;
    const sig = saveSignature(
      { newGames: host.newGames(), stepCount: host.stepCount(), inputCount: host.inputCount() },
      sim,
    );
    const urgent = force || hidden || host.pageHidden();
    const snapshotWanted = urgent ? sig !== this.lastSnapshotSignature : this.saveCount % snapshotEvery === 0;
    if (!force && sig === this.lastSaveSignature && !(urgent && snapshotWanted)) return;

    let save: Record<string, unknown> | null = null;
    try {
      save = sim.save() as Record<string, unknown>;
      const core = JSON.stringify(keepUnknownFields(services.loader.loadedRaw, save));
      const at = services.now();
      const mirrorError = writeFreeingSpace(() => services.front.writeMirror(core, at), this.spareKeys(), services.storage);
      if (mirrorError !== null && !services.front.dbStore()) throw mirrorError;

      const meta: SaveMeta = { ...saveMeta(save, services.buildId), at };
      let snapshot: string | null = null;
      if (snapshotWanted) {
        snapshot = stringifyWorld({ day: save.day, clock: save.clock, at, cam: host.camera(), world: sim.worldSnapshot() });
        this.lastSnapshotSignature = sig;
      }
      this.store(sim, core, snapshot, meta);

      this.lastSaveSignature = sig;
      this.saveCount++;
      if (this.saveCount % backupEvery === 0) {
        this.setWithFallback(backupKey, core);
        services.front.queueBackup('backup', core, meta, { keep: 3 });
      }
      if (meta.day !== this.lastSaveDay) {
        this.lastSaveDay = meta.day;
        void services.archive.pruneArchive(sim.bookGid(), meta.day).catch(() => {});
        if (!services.front.dbStore() || services.front.dbFailures() >= 3) this.setWithFallback(dayBackupKey(meta.day), core);
        services.front.queueBackup('day', core, meta, { keep: 3 });
      }
    } catch (error) {
      this.failed(sim, save, error);
    }
  }

  private store(sim: SavedWorld, core: string, snapshot: string | null, meta: SaveMeta): void {
    const { front, archive } = this.services;
    if (!front.dbStore()) {
      if (snapshot !== null) this.setWithFallback(worldKey, snapshot);
      return;
    }
    front.putMain('main', core, snapshot, meta).catch(() => {
      void archive.pruneArchiveShort(sim.bookGid(), sim.day).catch(() => {});
      // After three failures in a row the database is no place to count on.
      if (snapshot !== null && front.dbFailures() >= 3) this.setWithFallback(worldKey, snapshot);
    });
  }

  /** The plain save reaches the mirror at any cost; the signature stays, so the next pass tries again. */
  private failed(sim: SavedWorld, save: Record<string, unknown> | null, error: unknown): void {
    const { services } = this;
    try {
      const text = JSON.stringify(save ?? sim.save());
      writeFreeingSpace(() => services.storage().setItem(saveKey, text), [worldKey, ...dayBackupKeys], services.storage);
    } catch {
      // The world could not even be saved; the toast below still tells the player.
    }
    try {
      void services.archive.pruneArchiveShort(sim.bookGid(), sim.day).catch(() => {});
    } catch {
      // The archive is a convenience.
    }
    if (this.spaceToastShown) return;
    this.spaceToastShown = true;
    services.trackException('save', error instanceof Error ? error.message : String(error));
    services.toast(saveTexts.spaceToast);
  }

  /** One unforced pass in idle time; passes never overlap. */
  scheduleSave(timeoutMs = 1000): void {
    if (this.saveScheduled) return;
    this.saveScheduled = true;
    const idle = this.services.idle ?? whenIdle;
    const elapsed = this.services.elapsed ?? (() => performance.now());
    idle(() => {
      this.saveScheduled = false;
      const started = elapsed();
      this.saveGame();
      this.services.profile?.('lưu', elapsed() - started);
    }, timeoutMs);
  }

  /** Schedules a pass every 5 s; returns the function that stops it. */
  start(): () => void {
    const timer = setInterval(() => this.scheduleSave(), autosaveEveryMs);
    return () => clearInterval(timer);
  }

  /** A forced pass, then the mirror kept aside as the periodic and the pre-update copy. */
  saveBeforeUpdate(): void {
    this.saveGame(true);
    const { storage, front, now, buildId } = this.services;
    const mirror = readKey(storage, saveKey);
    if (mirror === null) return;
    trySetKey(storage, backupKey, mirror);
    trySetKey(storage, preUpdateKey, mirror);
    const meta = { ...saveMeta(parseOrNull(mirror), buildId), at: now() };
    front.queueBackup('pre-update', mirror, meta, { keep: 3 });
    front.queueBackup('backup', mirror, meta, { keep: 3 });
  }

  /** A new game replaces the saved one: it is kept as "previous"; rescue and pre-migration copies stay. */
  setAsideForNewGame(): void {
    const { storage, front, loader, now, buildId } = this.services;
    const mirror = readKey(storage, saveKey);
    if (mirror !== null) {
      trySetKey(storage, previousKey, mirror);
      front.queueBackup('previous', mirror, { ...saveMeta(parseOrNull(mirror), buildId), at: now() }, { keep: 3 });
    }
    front.clearMain();
    for (const key of gameCopyKeys) removeKey(storage, key);
    loader.forget();
    trySetKey(storage, buildKey, buildId);
  }
}
