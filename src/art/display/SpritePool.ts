import { Sprite, Texture, type Container } from 'pixi.js';

/** Sprites reused frame after frame: `begin`, one `next` per sprite shown, then `end`. */
export class SpritePool {
  readonly sprites: Sprite[] = [];
  count = 0;
  private readonly layer: Container;
  private readonly texture: Texture;
  private readonly ax: number;
  private readonly ay: number;

  constructor(layer: Container, texture: Texture = Texture.WHITE, ax = 0.5, ay = 0.5) {
    this.layer = layer;
    this.texture = texture;
    this.ax = ax;
    this.ay = ay;
  }

  begin(): void {
    this.count = 0;
  }

  next(texture?: Texture): Sprite {
    let sprite = this.sprites[this.count];
    if (!sprite) {
      sprite = new Sprite(this.texture);
      sprite.anchor.set(this.ax, this.ay);
      this.layer.addChild(sprite);
      this.sprites.push(sprite);
    }
    if (texture && sprite.texture !== texture) sprite.texture = texture;
    sprite.visible = true;
    this.count++;
    return sprite;
  }

  /** Hides the sprites left over from the last frame; those beyond are hidden already. */
  end(): void {
    for (let i = this.count; i < this.sprites.length; i++) {
      const sprite = this.sprites[i];
      if (!sprite.visible) break;
      sprite.visible = false;
    }
  }
}
