import { Container, Graphics, Sprite, Texture } from 'pixi.js';
import { canvasTexture, redrawOnKey, SpritePool, type ArtBaker } from '../../art';
import { blockLeft, blockWidth, ParkMiller } from '../../shared';
import type { Sim } from '../../world';
import { designSize } from '../../ui';

/** Puddle spots of every block: [x offset, y, radius]. */
const PUDDLES: ReadonlyArray<readonly [number, number, number]> = [
  [120, 1330, 60],
  [560, 1520, 46],
  [880, 1300, 38],
  [300, 1590, 50],
  [330, 1758, 95],
  [640, 1928, 120],
  [960, 1848, 70],
  [170, 2038, 85],
];
const FLOOD_POOLS = [236, 760];
const FLOOD_POOL_Y = 1684;
const DRAIN = { x: 700, y: 1698 };
const RING_SIZES = [4, 7, 10, 13, 16, 19, 22, 26];
const LEVEL_STEP = 60;
const SOME = 0.02;
const PUDDLE = 0x7f93a3;
const PUDDLE_SHINE = 0xdfe9ef;
const RIPPLE = 0xeef4f7;
const RAIN_SHADE = 0x51606e;
const STREAK = 0xdfe8ee;
/** Streaks at full rain over a view 1920 px wide. */
const FULL_RAIN_STREAKS = 160;
const STREAK_VIEW = 1920;
const STREAK_DRIFT = 260;
const TIDE_WATER = 0x7d8a6a;
const TIDE_WAVE = 0xe6eee2;
const TIDE_TOP = 1658;
const TIDE_BOTTOM = 2140;
const TIDE_DEPTH = 330;
const TIDE_LINES = [1780, 1930, 2060];
const JUNK_PER_BLOCK = 4;
/** Streaks keep their speed and place frame after frame: the same seed every frame. */
const RAIN_SEED = 4242;

interface Pool {
  x: number;
  y: number;
  r: number;
  k: number;
  seed: number;
  /** The drain's pool, circled by droplets in a flood. */
  drain: boolean;
}

function clamp01(v: number): number {
  return Math.min(1, Math.max(0, v));
}

function quantised(v: number): number {
  return Math.round(v * LEVEL_STEP) / LEVEL_STEP;
}

/**
 * Rain, puddles and the flood tide: puddles lie at the bottom of the house
 * fronts' layer; the tide, floating junk, the rain's shade and its streaks
 * are drawn over the street. Puddles and water are redrawn only when their
 * levels change; ripples, junk and streaks come from pools each frame.
 */
export class FloodView {
  private readonly puddles = new Graphics();
  private readonly ripples: SpritePool;
  private readonly tide = new Graphics();
  private readonly junk: SpritePool;
  private readonly shade = new Sprite(Texture.WHITE);
  private readonly streaks: SpritePool;
  private readonly rings: Texture[];
  private junkPictures: Texture[] | null = null;
  private readonly art: ArtBaker;
  private readonly sim: Sim;
  private pools: Pool[] = [];

  constructor(sim: Sim, art: ArtBaker, fronts: Container, overlay: Container) {
    this.sim = sim;
    this.art = art;
    const under = new Container();
    under.addChild(this.puddles);
    fronts.addChildAt(under, 0);
    this.ripples = new SpritePool(under);
    this.rings = RING_SIZES.map((r) =>
      canvasTexture(2 * r + 4, 2 * r + 4, 2, (ctx) => {
        ctx.strokeStyle = '#ffffff';
        ctx.lineWidth = 1.6;
        ctx.beginPath();
        ctx.ellipse(r + 2, r + 2, r, r * 0.4, 0, 0, Math.PI * 2);
        ctx.stroke();
      }),
    );
    const above = new Container();
    this.shade.tint = RAIN_SHADE;
    this.shade.visible = false;
    above.addChild(this.tide, this.shade);
    overlay.addChild(above);
    this.junk = new SpritePool(above);
    this.streaks = new SpritePool(above, Texture.WHITE, 0.5, 0);
  }

  /** Bakes the floating junk; the street calls it on the first flood, or sooner in a frame with time to spare. */
  dress(): Texture[] {
    const art = this.art;
    return (this.junkPictures ??= [art.litter(0), art.litter(1), art.trashBag(), art.litter(2)]);
  }

  update(time: number, viewX: number, viewW: number): void {
    const cfg = this.sim.config;
    const first = Math.max(0, Math.floor((viewX - cfg.crossWidth) / blockWidth) - 1);
    const last = Math.floor((viewX + viewW - cfg.crossWidth) / blockWidth) + 1;
    const { rain, wet, flood } = this.sim.weather;
    this.drawPuddles(first, last, quantised(wet), quantised(flood));
    this.drawRipples(time, rain, wet > SOME || flood > SOME);
    this.drawTide(first, last, time);
    this.drawRain(time, rain, viewX, viewW);
  }

  private drawPuddles(first: number, last: number, wet: number, flood: number): void {
    const flooding = flood > SOME;
    const key = wet > SOME || flooding ? `${first}|${last}|${wet}|${flood}|${flooding}` : '';
    redrawOnKey(this.puddles, key, (g) => {
      this.pools = key === '' ? [] : this.poolsOf(first, last, wet, flood, flooding);
      for (const pool of this.pools) {
        const r = pool.r;
        g.ellipse(pool.x, pool.y, r, 0.22 * r).fill({ color: PUDDLE, alpha: 0.5 * pool.k });
        g.ellipse(pool.x - 0.2 * r, pool.y - 0.05 * r, 0.45 * r, 0.08 * r).fill({ color: PUDDLE_SHINE, alpha: 0.35 * pool.k });
      }
    });
  }

  private poolsOf(first: number, last: number, wet: number, flood: number, flooding: boolean): Pool[] {
    const pools: Pool[] = [];
    for (let b = first; b <= last; b++) {
      const x0 = blockLeft(this.sim.config, b);
      PUDDLES.forEach(([dx, y, r], i) => {
        const k = clamp01((wet - 0.12 * (i % 3)) / 0.6);
        if (k > 0) pools.push({ x: x0 + dx, y, r: r * (0.4 + 0.6 * k), k, seed: b * PUDDLES.length + i, drain: false });
      });
      if (!flooding) continue;
      const seed = (b + 1) * PUDDLES.length;
      FLOOD_POOLS.forEach((dx, i) =>
        pools.push({ x: x0 + dx, y: FLOOD_POOL_Y, r: 60 + 190 * flood, k: Math.min(1, 1.5 * flood), seed: seed + i, drain: false }),
      );
      pools.push({ x: x0 + DRAIN.x, y: DRAIN.y, r: 40 + 140 * flood, k: Math.min(1, 1.3 * flood), seed: seed + 2, drain: true });
    }
    return pools;
  }

  private drawRipples(time: number, rain: number, wetOrFlooding: boolean): void {
    this.ripples.begin();
    if (rain > 0.2 && wetOrFlooding) {
      for (const pool of this.pools) {
        for (let j = 0; j < 3; j++) {
          const c = (1.6 * time + 0.37 * j + 0.13 * pool.seed) % 1;
          const radius = 4 + 22 * c;
          const ring = this.rings[nearestRing(radius)];
          const sprite = this.ripples.next(ring);
          sprite.tint = RIPPLE;
          sprite.alpha = (1 - c) * 0.7 * rain * pool.k;
          sprite.position.set(pool.x + 0.6 * pool.r * Math.sin(pool.seed * 2.3 + j * 2.1), pool.y + 0.1 * pool.r * (j - 1));
        }
      }
      if (this.sim.weather.flood > SOME && rain > 0.3) {
        for (const pool of this.pools.filter((p) => p.drain)) {
          for (let i = 0; i < 4; i++) {
            const a = 3 * time + (i * Math.PI) / 2;
            const drop = this.ripples.next(this.rings[0]);
            drop.tint = RIPPLE;
            drop.alpha = 0.8;
            drop.position.set(pool.x + 0.4 * pool.r * Math.cos(a), pool.y + 0.1 * pool.r * Math.sin(a));
          }
        }
      }
    }
    this.ripples.end();
  }

  private drawTide(first: number, last: number, time: number): void {
    const level = this.sim.tideLv;
    const cfg = this.sim.config;
    const key = level > 0.01 ? `${first}|${last}|${Math.round(20 * level)}` : '';
    redrawOnKey(this.tide, key, (g) => {
      if (key === '') return;
      for (let b = first; b <= last; b++) {
        const x0 = blockLeft(cfg, b);
        const depth = this.sim.tideDeep(x0 + blockWidth / 2);
        const top = TIDE_TOP - 30 * level - depth * level * TIDE_DEPTH;
        // The first block's water also covers the crossroad before it.
        const from = b === 0 ? 0 : x0;
        const to = x0 + blockWidth;
        const wave = (x: number, y: number, phase = 0) => y + 7 * Math.sin(0.013 * x + phase);
        g.moveTo(from, wave(from, top));
        for (let x = from + 32; x < to; x += 32) g.lineTo(x, wave(x, top));
        g.lineTo(to, wave(to, top)).lineTo(to, TIDE_BOTTOM).lineTo(from, TIDE_BOTTOM).closePath();
        g.fill({ color: TIDE_WATER, alpha: 0.2 + 0.26 * level });
        for (const y of [top + 18, ...TIDE_LINES.filter((line) => line > top + 18)]) {
          g.moveTo(from, wave(from, y, 1));
          for (let x = from + 32; x < to; x += 32) g.lineTo(x, wave(x, y, 1));
          g.lineTo(to, wave(to, y, 1));
          g.stroke({ width: 3, color: TIDE_WAVE, alpha: 0.35 * level });
        }
      }
    });
    this.junk.begin();
    if (level > 0.15) {
      const pictures = this.dress();
      for (let b = first; b <= last; b++) {
        const x0 = blockLeft(cfg, b);
        for (let i = 0; i < JUNK_PER_BLOCK; i++) {
          const piece = this.junk.next(pictures[i % pictures.length]);
          piece.position.set(
            x0 + ((i * 256 + (14 + 5 * i) * time) % blockWidth),
            1700 + ((137 * i + 53 * b) % 380) + 5 * Math.sin(2 * time + i),
          );
          piece.rotation = 0.25 * Math.sin(1.3 * time + i);
          piece.alpha = Math.min(1, 1.4 * level);
        }
      }
    }
    this.junk.end();
  }

  private drawRain(time: number, rain: number, viewX: number, viewW: number): void {
    const raining = rain > SOME;
    this.shade.visible = raining;
    this.streaks.begin();
    if (raining) {
      this.shade.position.set(viewX, 0);
      this.shade.width = viewW;
      this.shade.height = designSize.full;
      this.shade.alpha = 0.22 * rain;
      const random = new ParkMiller(RAIN_SEED);
      const count = Math.round((FULL_RAIN_STREAKS * rain * viewW) / STREAK_VIEW);
      const tilt = Math.atan2(STREAK_DRIFT, 1750);
      for (let i = 0; i < count; i++) {
        const speed = 1500 + 500 * random.next();
        const x = (random.next() * viewW + STREAK_DRIFT * time) % viewW;
        const y = (random.next() * designSize.full + speed * time) % designSize.full;
        const streak = this.streaks.next();
        streak.tint = STREAK;
        streak.alpha = 0.55;
        streak.position.set(viewX + x, y);
        streak.width = 2;
        streak.height = 34;
        streak.rotation = -tilt;
      }
    }
    this.streaks.end();
  }

  /** Streaks drawn this frame (for the tests). */
  get streakCount(): number {
    return this.streaks.count;
  }
}

function nearestRing(radius: number): number {
  let best = 0;
  RING_SIZES.forEach((r, i) => {
    if (Math.abs(r - radius) < Math.abs(RING_SIZES[best] - radius)) best = i;
  });
  return best;
}
