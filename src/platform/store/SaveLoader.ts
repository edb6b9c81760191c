// Loading a saved game: migrate it, keep a rescue copy of a save that does
// not load, fall back to the best local backup, or report failure so that
// saving stays off and nothing is overwritten.

import { migrateSave } from './migrateSave';
import { movedRecently } from './movedRecently';
import { parseOrNull } from './parseOrNull';
import { keepRescueCopies } from './rescueCopies';
import { saveMeta } from './saveMeta';
import type { StoreFront } from './StoreFront';
import { backupKey, dayBackupKeys, preMigrateKey, preUpdateKey, saveKey } from './storageKeys';
import { readKey, trySetKey, type StorageSource } from './safeStorage';

export interface LoadableWorld {
  load(save: object): void;
}

export interface LoaderServices {
  storage: StorageSource;
  front: Pick<StoreFront, 'queueBackup'>;
  now(): number;
  buildId: string;
  trackException(place: string, message: string): void;
}

export interface LastMigration {
  raw: unknown;
  from: number;
  steps: number;
  backupKey: string | null;
}

type SaveObject = Record<string, unknown>;

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

export class SaveLoader {
  /** The migrated data of the save last loaded; its unknown fields ride along in later saves. */
  loadedRaw: SaveObject | null = null;
  lastMigration: LastMigration | null = null;
  savedFromNewer = false;

  constructor(private readonly services: LoaderServices) {}

  /** The mirror's save, else the best local backup, else null. */
  readMirror(): unknown {
    const mirror = parseOrNull(readKey(this.services.storage, saveKey));
    return mirror !== null ? mirror : this.bestBackupCopy();
  }

  /** The best local copy, written to the mirror key; the higher day, then strictly more coins, wins. */
  bestBackupCopy(skip?: string | null): SaveObject | null {
    let best: { text: string; save: SaveObject } | null = null;
    for (const key of [backupKey, preUpdateKey, ...dayBackupKeys]) {
      const text = readKey(this.services.storage, key);
      if (text === null || text === skip) continue;
      const save = parseOrNull(text) as SaveObject | null;
      if (save === null) continue;
      const day = Number(save.day ?? 0);
      const bestDay = Number(best?.save.day ?? 0);
      if (!best || day > bestDay || (day === bestDay && Number(save.coins ?? 0) > Number(best.save.coins ?? 0))) {
        best = { text, save };
      }
    }
    if (!best) return null;
    trySetKey(this.services.storage, saveKey, best.text);
    return best.save;
  }

  /** Throws "migrate <reason> từ v<version>" when the save cannot be brought to the current format. */
  migrateLoaded(raw: unknown): SaveObject {
    const result = migrateSave(raw);
    if (!result.ok) {
      if (result.reason === 'newer') this.savedFromNewer = true;
      const detail = result.error ? `: ${result.error}` : '';
      throw new Error(`migrate ${result.reason} từ v${result.from}${detail}`);
    }
    let copyKey: string | null = null;
    if (result.steps > 0) copyKey = this.keepPreMigrationCopy(raw, result.from);
    this.lastMigration = { raw, from: result.from, steps: result.steps, backupKey: copyKey };
    return result.data;
  }

  /** The local key of the copy, or null when local storage could not hold it. */
  private keepPreMigrationCopy(raw: unknown, from: number): string | null {
    let text: string;
    try {
      text = JSON.stringify(raw);
    } catch {
      return null;
    }
    let copyKey: string | null = preMigrateKey(from);
    try {
      const storage = this.services.storage();
      if (storage.getItem(copyKey) === null) storage.setItem(copyKey, text);
    } catch {
      copyKey = null;
    }
    // A full local storage is no reason to go without the database's copy.
    this.services.front.queueBackup(`pre-migrate-v${from}`, text, saveMeta(raw, this.services.buildId), {
      onlyIfAbsent: true,
    });
    return copyKey;
  }

  loadSave<W extends LoadableWorld>(makeWorld: () => W, raw: unknown): { sim: W; ok: boolean } {
    const attempt = (save: unknown): W => {
      const sim = makeWorld();
      const data = this.migrateLoaded(save);
      sim.load(data);
      this.loadedRaw = data;
      return sim;
    };
    try {
      return { sim: attempt(raw), ok: true };
    } catch (error) {
      this.services.trackException('load', messageOf(error));
      this.keepRescue(raw);
    }
    if (!this.savedFromNewer && !this.movedRecently()) {
      const copy = this.bestBackupCopy(readKey(this.services.storage, saveKey));
      if (copy) {
        try {
          return { sim: attempt(copy), ok: true };
        } catch {
          // Nothing left to try: the caller locks saving.
        }
      }
    }
    return { sim: makeWorld(), ok: false };
  }

  /** Before anything replaces the mirror or the row, each failing save is kept as its own copy. */
  private keepRescue(raw: unknown): void {
    let text: string | undefined;
    try {
      text = typeof raw === 'string' ? raw : JSON.stringify(raw);
      if (text !== undefined) {
        this.services.front.queueBackup('rescue', text, saveMeta(raw, this.services.buildId), { keep: 10 });
      }
    } catch {
      text = undefined;
    }
    try {
      keepRescueCopies(this.services.storage, [readKey(this.services.storage, saveKey), text ?? null]);
    } catch {
      // A full storage: the store's copy is still queued.
    }
  }

  movedRecently(): boolean {
    return movedRecently(this.services.storage, this.services.now());
  }

  forget(): void {
    this.loadedRaw = null;
  }
}
