/** Every catalog record is keyed by a text id. */
export interface Identified {
  id: string;
}

/**
 * An id-keyed catalog, filled once at load and read-only afterwards.
 * Records are shared, never copied; faults are content errors and throw.
 */
export class Registry<T extends Identified> {
  /** The catalog's Vietnamese noun, used only in error messages. */
  readonly what: string;
  /** The records in registration order, which is also the order of the world's weighted picks. */
  readonly items = new Map<string, T>();
  /** The records as a list, made again after an addition. */
  #listed: readonly T[] | null = null;

  constructor(what: string) {
    this.what = what;
  }

  add<R extends T>(record: R): R {
    if (this.items.has(record.id)) throw new Error(`${this.what} trùng id: ${record.id}`);
    this.items.set(record.id, record);
    this.#listed = null;
    return record;
  }

  get(id: string): T {
    const record = this.items.get(id);
    if (record === undefined) throw new Error(`Không có ${this.what} id "${id}"`);
    return record;
  }

  has(id: string): boolean {
    return this.items.has(id);
  }

  /** The records in registration order; one shared list, which the world's step reads often. */
  list(): readonly T[] {
    this.#listed ??= Object.freeze([...this.items.values()]);
    return this.#listed;
  }

  get size(): number {
    return this.items.size;
  }
}
