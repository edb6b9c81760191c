import { Texture, type Container } from 'pixi.js';
import type { ArtBaker } from './ArtBaker';

/** Reference-counted pins keep what is on screen from eviction. */
export const bakerPins = {
  pin(this: ArtBaker, texture: Texture): void {
    const key = this.keyOf.get(texture);
    if (key === undefined) return;
    this.pins.set(key, (this.pins.get(key) ?? 0) + 1);
  },

  /** The eviction age runs from the moment the picture left the screen. */
  unpin(this: ArtBaker, texture: Texture): void {
    const key = this.keyOf.get(texture);
    const count = key === undefined ? undefined : this.pins.get(key);
    if (key === undefined || count === undefined) return;
    if (count > 1) this.pins.set(key, count - 1);
    else this.pins.delete(key);
    if (this.cache.has(key)) this.lastUse.set(key, this.clock);
  },

  /**
   * Unpins the old list, pins the baked texture of every sprite in the given
   * display trees and returns those textures; a view calls it with no trees
   * when it is destroyed.
   */
  repin(this: ArtBaker, old: readonly Texture[], ...trees: Container[]): Texture[] {
    for (const texture of old) this.unpin(texture);
    const pinned: Texture[] = [];
    const stack: Container[] = [...trees];
    while (stack.length > 0) {
      const node = stack.pop()!;
      const texture = (node as { texture?: unknown }).texture;
      if (texture instanceof Texture && this.keyOf.has(texture)) {
        this.pin(texture);
        pinned.push(texture);
      }
      stack.push(...node.children);
    }
    return pinned;
  },
};

export type BakerPins = typeof bakerPins;
