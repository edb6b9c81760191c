import { Container, Sprite, Texture } from 'pixi.js';
import type { ArtBaker, StreetLayout } from '../../art';
import { blockLeft, blockWidth, houseUse, specialBlocks } from '../../shared';
import type { Sim } from '../../world';
import { paintGround } from './paintGround';
import { blockOverlays, crossroadOverlays } from './streetOverlays';

/** Blocks along the street after the crossroad. */
export const STREET_BLOCKS = 14;
const SKYLINE_PICTURES = 3;
const SKYLINE_PARALLAX = 0.5;
const SKYLINE_HEIGHT = 700;
/** The crossroad picture shows while the view starts less than this past it. */
const CROSSROAD_SLACK = 200;
/** A block picture is baked once its block comes this near the view; farther ones are only queued. */
const BLOCK_SLACK = 200;

/**
 * The street's back: the ground, the far skyline scrolling at half speed,
 * the crossroad and the block pictures under the view. Textures are only
 * reassigned when they change, and the blocks on either side are queued
 * for baking ahead.
 */
export class StreetBackground {
  readonly cityTiles: Sprite[] = [];
  readonly skylineTiles: Sprite[] = [];
  readonly crossroad = new Sprite(Texture.EMPTY);
  private readonly skyline = new Container();
  private readonly city = new Container();
  private readonly art: ArtBaker;
  private readonly sim: Sim;
  private readonly layout: StreetLayout;

  constructor(art: ArtBaker, sim: Sim, layout: StreetLayout, back: Container) {
    this.art = art;
    this.sim = sim;
    this.layout = layout;
    back.addChild(paintGround(layout, layout.crossWidth + STREET_BLOCKS * blockWidth));
    back.addChild(this.skyline, this.crossroad, this.city);
  }

  /** Enough block sprites for a view this wide. */
  ensureTiles(viewW: number): void {
    const wanted = Math.ceil(viewW / blockWidth) + 2;
    while (this.cityTiles.length < wanted) {
      const tile = new Sprite(Texture.EMPTY);
      tile.y = 0;
      this.city.addChild(tile);
      this.cityTiles.push(tile);
    }
  }

  update(cameraX: number, viewW: number): void {
    this.updateCrossroad(cameraX);
    this.updateSkyline(cameraX, viewW);
    this.updateCity(cameraX, viewW);
  }

  private updateCrossroad(cameraX: number): void {
    const shown = cameraX < this.layout.crossWidth + CROSSROAD_SLACK;
    const texture = shown ? this.art.crossroad(this.layout, crossroadOverlays(this.art, this.sim)) : Texture.EMPTY;
    if (this.crossroad.texture !== texture) this.crossroad.texture = texture;
  }

  private updateSkyline(cameraX: number, viewW: number): void {
    const p = cameraX * SKYLINE_PARALLAX;
    const n = Math.floor(p / blockWidth) - 1;
    const count = Math.ceil(viewW / blockWidth) + 3;
    while (this.skylineTiles.length < count) {
      const tile = new Sprite(Texture.EMPTY);
      this.skyline.addChild(tile);
      this.skylineTiles.push(tile);
    }
    this.skylineTiles.forEach((tile, i) => {
      tile.visible = i < count;
      if (!tile.visible) return;
      const k = n + i;
      tile.position.set(cameraX - p + k * blockWidth, this.layout.sidewalkTop - SKYLINE_HEIGHT);
      const texture = this.art.skyline(((k % SKYLINE_PICTURES) + SKYLINE_PICTURES) % SKYLINE_PICTURES);
      if (tile.texture !== texture) tile.texture = texture;
    });
  }

  private updateCity(cameraX: number, viewW: number): void {
    const a = Math.max(0, Math.floor((cameraX - this.layout.crossWidth) / blockWidth) - 1);
    this.cityTiles.forEach((tile, i) => {
      const block = a + i;
      tile.x = blockLeft(this.layout, block);
      // A block wholly out of sight is not baked in this frame (the first frame of the title
      // would bake two such big pictures): it is queued, and keeps showing what it had.
      const near = tile.x < cameraX + viewW + BLOCK_SLACK && tile.x + blockWidth > cameraX - BLOCK_SLACK;
      if (!near) {
        this.prewarm(block);
        return;
      }
      const texture = this.art.cityTile(...this.blockArgs(block));
      if (tile.texture !== texture) tile.texture = texture;
    });
    if (a > 0) this.prewarm(a - 1);
    this.prewarm(a + this.cityTiles.length);
  }

  private prewarm(block: number): void {
    const args = this.blockArgs(block);
    this.art.prewarm(this.art.cityTileKey(...args), () => this.art.cityTile(...args));
  }

  private blockArgs(block: number): Parameters<ArtBaker['cityTile']> {
    const uses = [houseUse(`t${block}-0`), houseUse(`t${block}-1`)];
    return [this.layout, block % 2, specialBlocks.get(block), uses, blockOverlays(this.art, this.sim, block)];
  }
}
