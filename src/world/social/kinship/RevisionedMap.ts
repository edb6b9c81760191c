/**
 * A map that counts its changes, so that an index derived from it is rebuilt
 * only after the map changed.
 */
export class RevisionedMap<K, V> {
  readonly #map = new Map<K, V>();
  #revision = 0;

  get revision(): number {
    return this.#revision;
  }

  get(key: K): V | undefined {
    return this.#map.get(key);
  }

  set(key: K, value: V): void {
    this.#map.set(key, value);
    this.#revision += 1;
  }

  delete(key: K): void {
    this.#map.delete(key);
    this.#revision += 1;
  }

  clear(): void {
    this.#map.clear();
    this.#revision += 1;
  }

  /** Entries in the order their keys were first inserted. */
  entries(): IterableIterator<[K, V]> {
    return this.#map.entries();
  }
}
