// The one interface every save back-end offers the store front. All of it is
// asynchronous: a back-end may sit behind a worker or the shell's bridge.

/** What a write records beside a save's text. */
export interface SaveMeta {
  v: number;
  day: number;
  coins: number;
  /** Milliseconds since the epoch; the back-end takes the current time when missing. */
  at?: number;
  /** The build that wrote the save. */
  build?: string | null;
}

export interface SaveRecord {
  slot: string;
  v: number;
  day: number;
  coins: number;
  at: number;
  /** The `GameSave` as JSON text. */
  core: string;
  /** The `WorldSnapshot` as text. */
  world: string | null;
}

export interface SaveListing {
  slot: string;
  day: number;
  coins: number;
  at: number;
  v: number;
}

export interface BackupInfo {
  /** Larger is newer. */
  id: number;
  kind: string;
  at: number;
  day: number;
  coins: number;
  v: number;
}

export interface BackupOptions {
  /** Copies of the kind kept, the newest first (3 when not given). */
  keep?: number;
  /** Adds nothing when the kind already has a copy. */
  onlyIfAbsent?: boolean;
}

/** A world to store: null keeps the stored one; an object is written as world JSON. */
export type WorldValue = string | object | null;

export interface BackendInfo {
  sqlite?: string;
  schema?: number;
}

export interface StoreBackend {
  readonly kind: string;
  /** Opens once; later calls share the same operation. */
  ready(): Promise<void>;
  close?(): Promise<void> | void;
  get(slot: string): Promise<SaveRecord | null>;
  put(slot: string, core: string, world: WorldValue, meta: SaveMeta): Promise<void>;
  /** Newest `at` first. */
  list(): Promise<SaveListing[]>;
  remove(slot: string): Promise<void>;
  backup(kind: string, core: string, meta: SaveMeta, options?: BackupOptions): Promise<void>;
  backups(kind?: string): Promise<BackupInfo[]>;
  getBackup(id: number): Promise<string | null>;
  kvGet(key: string): Promise<string | null>;
  kvSet(key: string, value: string): Promise<void>;
  /** The highest applied schema migration. */
  schemaVersion(): Promise<number>;
  readonly info?: BackendInfo | null;
}

export const defaultBackupKeep = 3;
