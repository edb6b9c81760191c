/**
 * A map that counts its changes, so that an index derived from it is rebuilt
 * only after the map changed.
 */
export class RevisionedMap<K, V> {
  readonly #map: Map<K, V>;
  #revision = 0;

  /** Empty, or holding the entries of `from` in their order. */
  constructor(from?: RevisionedMap<K, V>) {
    this.#map = new Map(from ? from.#map : undefined);
  }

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

  /** Calls `visit` for every entry in the order their keys were first inserted. */
  forEach(visit: (value: V, key: K) => void): void {
    this.#map.forEach((value, key) => visit(value, key));
  }
}
