import { type Container, Sprite, type Texture } from 'pixi.js';

const POOL = 6;

interface Puff {
  sprite: Sprite;
  age: number;
  drift: number;
}

/** Six pooled puffs of steam or smoke rising, drifting, growing and fading. */
export class Puffs {
  private readonly pool: Puff[] = [];
  private next = 0;
  private due = 0;

  constructor(
    texture: Texture,
    parent: Container,
    z: number,
    private readonly life: number,
    private readonly rise: number,
    private readonly grow: number,
    private readonly random: () => number,
  ) {
    for (let i = 0; i < POOL; i++) {
      const sprite = new Sprite(texture);
      sprite.anchor.set(0.5);
      sprite.visible = false;
      sprite.zIndex = z;
      parent.addChild(sprite);
      this.pool.push({ sprite, age: 0, drift: 0 });
    }
  }

  get sprites(): Sprite[] {
    return this.pool.map((p) => p.sprite);
  }

  /** Puffs from (x, y) every `every` seconds while `on`; the ones out keep rising. */
  update(on: boolean, x: number, y: number, every: number, dt: number): void {
    this.due -= dt;
    if (on && this.due <= 0) {
      this.due = every;
      const puff = this.pool[this.next];
      this.next = (this.next + 1) % POOL;
      puff.age = 0;
      puff.drift = (this.random() * 2 - 1) * 10;
      puff.sprite.position.set(x, y);
      puff.sprite.visible = true;
    }
    for (const puff of this.pool) {
      if (!puff.sprite.visible) continue;
      puff.age += dt;
      const k = puff.age / this.life;
      if (k >= 1) {
        puff.sprite.visible = false;
        continue;
      }
      const s = puff.sprite;
      s.y -= this.rise * dt;
      s.x += puff.drift * dt;
      s.scale.set(0.7 + (this.grow - 0.7) * k);
      s.alpha = Math.min(1, k * 8) * (1 - k) * 0.8;
    }
  }

  hide(): void {
    for (const puff of this.pool) puff.sprite.visible = false;
  }
}
