import { Texture } from 'pixi.js';
import { releaseCanvas, type ArtCanvas } from './ArtHost';
import type { ArtBaker } from './ArtBaker';
import { evictionAge } from './bakeKeys';

/** Street tiles younger than this are never dropped by the tile-count limit. */
const CITY_MIN_AGE_MS = 3000;
/** What a hard pass still spares: pictures used within the last second. */
const HARD_AGE_MS = 1000;
/** A soft pass stops once the bytes are down to this share of the budget. */
const SOFT_TARGET = 0.85;

/** How the baker keeps its memory bounded: eviction by key family, age and budget. */
export const bakerMemory = {
  /**
   * Drops evictable, unpinned pictures past their age, oldest use first,
   * until the bytes are back under the budget (soft) or all of them (hard).
   */
  enforceBudget(this: ArtBaker, hard = false): void {
    const limit = hard ? 0 : this.budgetMB * 1_000_000;
    if (this.bytes <= limit) return;
    const candidates: Array<[string, number]> = [];
    for (const key of this.cache.keys()) {
      const age = evictionAge(key);
      if (age === null || this.pins.has(key)) continue;
      const used = this.lastUse.get(key) ?? 0;
      if (this.clock - used > (hard ? HARD_AGE_MS : age)) candidates.push([key, used]);
    }
    candidates.sort((a, b) => a[1] - b[1]);
    for (const [key] of candidates) {
      this.drop(key);
      if (!hard && this.bytes <= SOFT_TARGET * limit) return;
    }
  },

  /** Keeps at most `cityKeep` street tiles (none with `all`), never dropping one requested in the last 3 s. */
  evictCity(this: ArtBaker, all = false): void {
    const tiles = [...this.cityUse].filter(([key]) => this.cache.has(key)).sort((a, b) => a[1] - b[1]);
    const keep = all ? 1 : this.cityKeep;
    const now = this.host.now();
    while (tiles.length >= keep) {
      const [key, requested] = tiles[0];
      if (now - requested < CITY_MIN_AGE_MS) return;
      this.drop(key);
      tiles.shift();
    }
  },

  /** The canvas guard's relief when memory runs short. */
  relieve(this: ArtBaker): void {
    this.evictCity(true);
    this.enforceBudget(true);
  },

  /**
   * Forgets a picture and frees what it held. Sprites that still hold its
   * texture show nothing until their view bakes again; an atlas cell is
   * freed for reuse, so the texture must stop showing whatever lands there next.
   */
  drop(this: ArtBaker, key: string): void {
    const texture = this.cache.get(key);
    if (!texture) return;
    this.cache.delete(key);
    this.lastUse.delete(key);
    this.cityUse.delete(key);
    const slot = this.atlased.get(texture);
    const old = texture.source;
    texture.source = Texture.EMPTY.source;
    texture.update();
    if (slot) {
      this.atlased.delete(texture);
      this.freeCell(slot);
      return;
    }
    // The canvas of a picture held only as a texture is already let go: its texture's size is what was counted.
    this.bytes -= Math.round(old.pixelWidth) * Math.round(old.pixelHeight) * 4;
    const canvas = old.resource as ArtCanvas;
    old.destroy();
    releaseCanvas(canvas);
    this.evicted++;
  },
};

export type BakerMemory = typeof bakerMemory;
