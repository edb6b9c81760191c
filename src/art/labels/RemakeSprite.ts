import { Sprite, type Texture } from 'pixi.js';
import type { LabelAtlas } from './LabelAtlas';
import { labels } from './labels';

/**
 * A sprite that can make its texture again: a label-atlas compaction calls
 * `refresh` on every live one, so what is on screen is baked anew.
 */
export class RemakeSprite extends Sprite {
  protected maker: () => Texture;

  constructor(maker: () => Texture, atlas: LabelAtlas = labels()) {
    super(maker());
    this.maker = maker;
    atlas.live.add(this);
    this.once('destroyed', () => atlas.live.delete(this));
  }

  setMaker(maker: () => Texture): void {
    this.maker = maker;
    this.refresh();
  }

  refresh(): void {
    this.texture = this.maker();
  }
}
