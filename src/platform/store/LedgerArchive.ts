// The full journal of the running game, kept apart from the save in
// IndexedDB for the Books page. Entries arrive in batches; old days and the
// entries of earlier games are deleted. A convenience only: every failure is
// silent and never touches the game.

import type { JournalEntry } from '../../world';
import { requestResult, transactionDone } from './idbRequest';

/** A journal entry as archived: its `key` is the archive's own, the book id, ":" and the entry's id. */
export type ArchivedEntry = Omit<JournalEntry, 'key'> & { key: string; gid: string };

const databaseName = 'qnvl-ledger';
const storeName = 'entries';
const flushDelayMs = 2000;
export const keptDays = 45;
export const keptDaysShort = 7;

/** Settles when the transaction ends, however it ends. */
function ended(tx: IDBTransaction): Promise<void> {
  return transactionDone(tx).catch(() => {});
}

export class LedgerArchive {
  private opening: Promise<IDBDatabase | null> | null = null;
  private readonly pending = new Map<string, ArchivedEntry>();
  private timer: ReturnType<typeof setTimeout> | 0 = 0;

  constructor(private readonly factory: () => IDBFactory | undefined = () => globalThis.indexedDB) {}

  /** Opens once per page; an error or a blocked open leaves the archive off for the page. */
  private open(): Promise<IDBDatabase | null> {
    this.opening ??= new Promise((resolve) => {
      let request: IDBOpenDBRequest;
      try {
        const factory = this.factory();
        if (!factory) return resolve(null);
        request = factory.open(databaseName, 1);
      } catch {
        return resolve(null);
      }
      request.onupgradeneeded = () => {
        request.result.createObjectStore(storeName, { keyPath: 'key' }).createIndex('gday', ['gid', 'day']);
      };
      request.onsuccess = () => {
        const db = request.result;
        db.onversionchange = () => db.close();
        resolve(db);
      };
      request.onerror = () => resolve(null);
      request.onblocked = () => resolve(null);
    });
    return this.opening;
  }

  archiveEntry(gid: string, entry: JournalEntry): void {
    if (entry.id === undefined || entry.id === null) return;
    const key = `${gid}:${entry.id}`;
    // A merged entry comes again under its id: the later content wins.
    this.pending.set(key, { ...entry, key, gid });
    if (!this.timer) this.timer = setTimeout(() => void this.flushArchive(), flushDelayMs);
  }

  async flushArchive(): Promise<void> {
    if (this.timer) clearTimeout(this.timer);
    this.timer = 0;
    if (this.pending.size === 0) return;
    const records = [...this.pending.values()];
    this.pending.clear();
    const db = await this.open();
    if (!db) return;
    try {
      const tx = db.transaction(storeName, 'readwrite');
      const store = tx.objectStore(storeName);
      for (const record of records) store.put(record);
      await ended(tx);
    } catch {
      // Dropped: the save still holds the latest entries.
    }
  }

  /** The book's entries with `day` in [first, last], by id; null when the archive cannot answer. */
  async queryArchive(gid: string, first: number, last: number): Promise<ArchivedEntry[] | null> {
    await this.flushArchive();
    const db = await this.open();
    if (!db) return null;
    try {
      const index = db.transaction(storeName).objectStore(storeName).index('gday');
      const rows = (await requestResult(index.getAll(IDBKeyRange.bound([gid, first], [gid, last])))) as ArchivedEntry[];
      return rows.sort((a, b) => (a.id ?? 0) - (b.id ?? 0));
    } catch {
      return null;
    }
  }

  /** Deletes the entries of other games and of days at most `day` − `keep`. */
  async pruneArchive(gid: string, day: number, keep = keptDays): Promise<void> {
    await this.flushArchive();
    const db = await this.open();
    if (!db) return;
    try {
      const tx = db.transaction(storeName, 'readwrite');
      const cursor = tx.objectStore(storeName).openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) return;
        const record = at.value as ArchivedEntry;
        if (record.gid !== gid || record.day <= day - keep) at.delete();
        at.continue();
      };
      await ended(tx);
    } catch {
      // Pruning waits for the next day.
    }
  }

  pruneArchiveShort(gid: string, day: number): Promise<void> {
    return this.pruneArchive(gid, day, keptDaysShort);
  }
}
