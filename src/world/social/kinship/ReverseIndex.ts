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
    const lists = this.#lists;
    const position = this.#position;
    // Built once per kinship, before the engine has optimised anything: a callback per entry, not an iterator.
    this.#source.forEach((list, id) => {
      position.set(id, position.size);
      for (let i = 0; i < list.length; i++) {
        const reverse = lists.get(list[i]);
        if (reverse) reverse.push(id);
        else lists.set(list[i], [id]);
      }
    });
  }
}
