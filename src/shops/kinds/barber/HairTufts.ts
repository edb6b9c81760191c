import { type Container, Sprite } from 'pixi.js';
import type { ArtBaker } from '../../../art';
import { SHOP_FLOOR_Y } from '../../shopGeometry';

const POOL = 14;
const LIFE = 60;
const FADE = 0.6;
const GRAVITY = 160;
const MAX_FALL = 90;
const SPIN = 3;
/** A tuft with more than this much life left counts as lying on the floor. */
const LYING = 1;

interface Tuft {
  sprite: Sprite;
  vx: number;
  vy: number;
  floor: number;
  life: number;
  on: boolean;
}

/** Cut hair: pooled tufts that fall, drift and lie on the floor until swept or faded. */
export class HairTufts {
  private readonly pool: Tuft[] = [];
  private carry = 0;

  constructor(
    art: ArtBaker,
    parent: Container,
    private readonly random: () => number,
  ) {
    for (let i = 0; i < POOL; i++) {
      const sprite = new Sprite(art.sceneProp('hair'));
      sprite.anchor.set(0.5);
      sprite.visible = false;
      sprite.zIndex = 1165;
      parent.addChild(sprite);
      this.pool.push({ sprite, vx: 0, vy: 0, floor: 0, life: 0, on: false });
    }
  }

  get sprites(): Sprite[] {
    return this.pool.map((t) => t.sprite);
  }

  /** One tuft at the cutting point; reuses a random one when all are in use. */
  spawn(x: number, y: number): void {
    const r = this.random;
    const tuft = this.pool.find((t) => !t.on) ?? this.pool[Math.floor(r() * POOL)];
    tuft.on = true;
    tuft.sprite.visible = true;
    tuft.sprite.alpha = 1;
    tuft.sprite.position.set(x + (r() * 2 - 1) * 8, y + r() * 5);
    tuft.sprite.rotation = r() * Math.PI * 2;
    tuft.vx = (r() * 2 - 1) * 15;
    tuft.vy = 10;
    tuft.floor = SHOP_FLOOR_Y - 6 - 10 * r();
    tuft.life = LIFE;
  }

  /** Spawns tufts at a rate per second over this frame. */
  snip(x: number, y: number, rate: number, dt: number): void {
    this.carry += rate * dt;
    while (this.carry >= 1) {
      this.carry -= 1;
      this.spawn(x, y);
    }
  }

  update(dt: number): void {
    for (const t of this.pool) {
      if (!t.on) continue;
      const s = t.sprite;
      if (s.y < t.floor) {
        t.vy = Math.min(MAX_FALL, t.vy + GRAVITY * dt);
        s.x += t.vx * dt + 0.4 * Math.sin(0.1 * s.y);
        s.y = Math.min(t.floor, s.y + t.vy * dt);
        s.rotation += SPIN * dt;
        continue;
      }
      t.life -= dt;
      s.alpha = Math.min(1, t.life / FADE);
      if (t.life <= 0) {
        t.on = false;
        s.visible = false;
      }
    }
  }

  /** Some tuft lies on the floor with more than a second left. */
  get lying(): boolean {
    return this.pool.some((t) => t.on && t.sprite.y >= t.floor && t.life > LYING);
  }

  /** Tufts within reach of the broom go within half a second. */
  sweep(x: number, reach: number): void {
    for (const t of this.pool) {
      if (t.on && t.sprite.y >= t.floor && Math.abs(t.sprite.x - x) <= reach) t.life = Math.min(t.life, 0.5);
    }
  }
}
