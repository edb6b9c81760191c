import { Graphics, Sprite, type Container, type Texture } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { dishById } from '../../content';

interface ScatterItem {
  sprite: Sprite;
  vx: number;
  vy: number;
  /** y where it lands. */
  floor: number;
  life: number;
  /** rad/s */
  spin: number;
}

interface FlyingTrash {
  node: Sprite;
  /** Seconds; starts negative to wait its turn. */
  t: number;
  x0: number;
  y0: number;
  x1: number;
  y1: number;
}

interface Splash {
  graphic: Graphics;
  t: number;
  x0: number;
  y0: number;
  x1: number;
  y1: number;
}

const TICKETS_DROPPED = 7;
const LITTER_DROPPED = 2;
const DISH_SCALE = 0.5;
const ITEM_SCALE = 0.7;
const DROP_AHEAD = 30;
const DROP_UP = 110;
const SCATTER_LIFE = 2;
const SCATTER_FADE = 0.4;
const GRAVITY = 1500;

const TRASH_FLIGHT = 0.75;
const TRASH_GAP = 0.08;
const TRASH_LIFT = 260;
const TRASH_SPIN = 12;

const DROPS = 14;
const SPLASH_FLIGHT = 0.4;
const SPLASH_LIFE = 1.1;
const SPLASH_ARC = 90;
const WATER = 0x7fc4ea;

/**
 * The street's short physical effects: dropped items that scatter and
 * land, litter flying into a bin, and a splash of water. Each makes its
 * display object when it starts and destroys it when it ends.
 */
export class ShortEffects {
  readonly scatter: ScatterItem[] = [];
  readonly flyingTrash: FlyingTrash[] = [];
  readonly splashes: Splash[] = [];
  private readonly art: ArtBaker;
  private readonly layer: Container;
  private readonly random: () => number;

  /** `random` is the page's own chance: effects never draw from the world's. */
  constructor(art: ArtBaker, layer: Container, random: () => number = Math.random) {
    this.art = art;
    this.layer = layer;
    this.random = random;
  }

  /** Dropped items (tickets, a packed dish or litter) fly up and fall around (x, y). */
  startScatter(item: string, dish: string | null, x: number, y: number, dir: number): void {
    const r = this.random;
    for (const texture of this.droppedItems(item, dish)) {
      const sprite = new Sprite(texture);
      sprite.anchor.set(0.5);
      sprite.scale.set(item === 'dish' ? DISH_SCALE : ITEM_SCALE);
      sprite.position.set(x + DROP_AHEAD * dir, y - DROP_UP);
      this.layer.addChild(sprite);
      this.scatter.push({
        sprite,
        vx: dir * (120 + 260 * r()) + 160 * (r() - 0.5),
        vy: -380 - 260 * r(),
        floor: y + 40 * (r() - 0.3),
        life: SCATTER_LIFE,
        spin: 14 * (r() - 0.5),
      });
    }
  }

  private droppedItems(item: string, dish: string | null): Texture[] {
    if (item === 'tickets') return Array.from({ length: TICKETS_DROPPED }, () => this.art.ticket());
    if (item === 'dish') return dish ? [this.art.dishPacked(dishById(dish))] : [];
    if (item === 'litter') return Array.from({ length: LITTER_DROPPED }, (_, i) => this.art.litter(i));
    return [];
  }

  startTrash(starts: ReadonlyArray<readonly [number, number]>, x1: number, y1: number): void {
    starts.forEach(([x0, y0], i) => {
      const node = new Sprite(this.art.litter(i));
      node.anchor.set(0.5);
      node.position.set(x0, y0);
      this.layer.addChild(node);
      this.flyingTrash.push({ node, t: -TRASH_GAP * i, x0, y0, x1, y1 });
    });
  }

  startSplash(x0: number, y0: number, x1: number, y1: number): void {
    const graphic = new Graphics();
    this.layer.addChild(graphic);
    this.splashes.push({ graphic, t: 0, x0, y0, x1, y1 });
  }

  /** Scatter items fall onto their floor and fade out. */
  fall(dt: number): void {
    for (let i = this.scatter.length - 1; i >= 0; i--) {
      const s = this.scatter[i];
      s.life -= dt;
      const sprite = s.sprite;
      if (sprite.y < s.floor || s.vy < 0) {
        s.vy += GRAVITY * dt;
        sprite.x += s.vx * dt;
        sprite.y += s.vy * dt;
        sprite.rotation += s.spin * dt;
        if (sprite.y >= s.floor && s.vy > 0) {
          sprite.y = s.floor;
          s.vx = s.vy = s.spin = 0;
        }
      }
      sprite.alpha = Math.min(1, s.life / SCATTER_FADE);
      if (s.life > 0) continue;
      sprite.destroy();
      this.scatter.splice(i, 1);
    }
  }

  /** Flying trash and splashes move on. */
  advance(dt: number): void {
    for (let i = this.flyingTrash.length - 1; i >= 0; i--) {
      const f = this.flyingTrash[i];
      f.t += dt;
      const p = Math.min(1, Math.max(0, f.t / TRASH_FLIGHT));
      f.node.position.set(f.x0 + (f.x1 - f.x0) * p, f.y0 + (f.y1 - f.y0) * p - TRASH_LIFT * Math.sin(Math.PI * p));
      if (f.t > 0) f.node.rotation += TRASH_SPIN * dt;
      if (p < 1) continue;
      f.node.destroy();
      this.flyingTrash.splice(i, 1);
    }
    for (let i = this.splashes.length - 1; i >= 0; i--) {
      const s = this.splashes[i];
      s.t += dt;
      if (s.t > SPLASH_LIFE) {
        s.graphic.destroy();
        this.splashes.splice(i, 1);
        continue;
      }
      drawSplash(s);
    }
  }

  destroy(): void {
    for (const s of this.scatter) s.sprite.destroy();
    for (const f of this.flyingTrash) f.node.destroy();
    for (const s of this.splashes) s.graphic.destroy();
    this.scatter.length = this.flyingTrash.length = this.splashes.length = 0;
  }
}

/** Fourteen drops arc from the start to the end, then burst outwards. */
function drawSplash(s: Splash): void {
  const g = s.graphic.clear();
  const q = s.t - SPLASH_FLIGHT;
  for (let i = 0; i < DROPS; i++) {
    if (q <= 0) {
      const r = Math.min(1, Math.max(0, s.t / SPLASH_FLIGHT - 0.03 * i));
      const x = s.x0 + (s.x1 - s.x0) * r;
      const y = s.y0 + (s.y1 - s.y0) * r - SPLASH_ARC * Math.sin(Math.PI * r) + 5 * (i % 3);
      g.circle(x, y, 7 - (i % 3)).fill({ color: WATER, alpha: 0.85 });
    } else {
      const angle = (Math.PI * i) / DROPS;
      const x = s.x1 + 260 * q * Math.cos(angle);
      const y = s.y1 - 200 * q * Math.sin(angle) + 500 * q * q;
      g.circle(x, y, 5).fill({ color: WATER, alpha: Math.max(0, 1 - 1.6 * q) });
    }
  }
}
