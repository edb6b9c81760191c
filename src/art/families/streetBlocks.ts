import type { Texture } from 'pixi.js';
import type { ArtBaker } from '../ArtBaker';
import { MISSING } from '../missingTexture';
import type { RoughPainter } from '../RoughPainter';
import {
  BLOCK,
  cityTileKey,
  crossroad,
  overlaySuffix,
  SHOP_PAIR,
  skyline,
  streetBlock,
  type Overlay,
  type StreetLayout,
} from '../street';

/** What names a street block: layout, parity, landmark, the houses' uses and the overlays. */
type BlockArgs = Parameters<typeof cityTileKey>;

/** Marks a picture baked before all its overlays were ready; the full key replaces it once they are. */
const PROVISIONAL = '~';

/** The key to bake: the full one, or the provisional one while an overlay is not ready and the full one is not cached. */
function keyToBake(art: ArtBaker, key: string, overlays: readonly Overlay[]): string {
  if (overlays.length === 0 || art.cache.has(key) || art.overlaysReady(overlays)) return key;
  return key + PROVISIONAL;
}

/** The big pictures of the street: blocks with their houses or landmarks, the crossroad and the far skyline. */
export const streetBlockFamilies = {
  cityTileKey(this: ArtBaker, ...block: BlockArgs): string {
    return cityTileKey(...block);
  },

  /**
   * One street block (index is the block's parity). Every request is noted in
   * `cityUse`, and the street-tile limit runs before a block is baked anew.
   */
  cityTile(this: ArtBaker, ...block: BlockArgs): Texture {
    const [layout, index = 0, landmark, uses = SHOP_PAIR, overlays = []] = block;
    const key = keyToBake(this, cityTileKey(...block), overlays);
    this.cityUse.set(key, this.host.now());
    if (!this.cache.has(key)) this.evictCity();
    return this.bake(
      key,
      BLOCK,
      layout.height,
      (p) => {
        streetBlock(p, layout, index, landmark, uses);
        this.composite(p, overlays);
      },
      1,
    );
  },

  /** The crossroad block at the start of the street. */
  crossroad(this: ArtBaker, layout: StreetLayout, overlays: readonly Overlay[] = []): Texture {
    const key = keyToBake(this, `cross3-${layout.crossWidth}${overlaySuffix(overlays)}`, overlays);
    return this.bake(
      key,
      layout.crossWidth,
      layout.height,
      (p) => {
        crossroad(p, layout);
        this.composite(p, overlays);
      },
      1,
    );
  },

  /** A seeded row of far city blocks; the scene uses n = 0, 1, 2 in turn. */
  skyline(this: ArtBaker, n: number): Texture {
    return this.bake(`skyline-${n}`, 1024, 700, (p) => skyline(p, n), 1);
  },

  /** Paints the ready overlays into a street picture, each standing on its bottom centre. */
  composite(this: ArtBaker, p: RoughPainter, overlays: readonly Overlay[]): void {
    for (const overlay of overlays) {
      const texture = overlay.tex();
      if (overlay.width === 0 || texture.width === 0) continue;
      const h = (overlay.width * texture.height) / texture.width;
      this.drawTo(p.ctx, texture, overlay.x - overlay.width / 2, overlay.bottom - h, overlay.width, h);
    }
  },

  /** True when no overlay texture is `MISSING` or still a placeholder. */
  overlaysReady(this: ArtBaker, overlays: readonly Overlay[]): boolean {
    return overlays.every((overlay) => {
      const texture = overlay.tex();
      return texture !== MISSING && !this.isPending(texture);
    });
  },
};
