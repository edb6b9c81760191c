import type { RevisionedMap } from './RevisionedMap';

/**
 * The reverse of a map from a person to a list (children of a parent from
 * the parents map), rebuilt lazily when the map's revision moved on. Each
 * list keeps the order its entries were first inserted into the map, and the
 * position of every entry is kept to order siblings by.
 */
export class ReverseIndex {
  readonly #source: RevisionedMap<number, number[]>;
  #revision = -1;
  #lists = new Map<number, number[]>();
  #position = new Map<number, number>();

  constructor(source: RevisionedMap<number, number[]>) {
    this.#source = source;
  }

  of(id: number): number[] {
    this.#refresh();
    return this.#lists.get(id) ?? [];
  }

  /** The entry's position in the source map, or Infinity without one. */
  position(id: number): number {
    this.#refresh();
    return this.#position.get(id) ?? Infinity;
  }

  #refresh(): void {
    if (this.#revision === this.#source.revision) return;
    this.#revision = this.#source.revision;
    this.#lists = new Map();
    this.#position = new Map();
    let i = 0;
    for (const [id, list] of this.#source.entries()) {
      this.#position.set(id, i++);
      for (const other of list) {
        const reverse = this.#lists.get(other);
        if (reverse) reverse.push(id);
        else this.#lists.set(other, [id]);
      }
    }
  }
}
