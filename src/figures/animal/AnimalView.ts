import { Container, Graphics, GraphicsContext, Sprite } from 'pixi.js';
import { inkColor, shadeColor, type ArtBaker } from '../../art';
import type { Person, Sim } from '../../world';
import { SpeechBubble } from '../bubbles/SpeechBubble';

/** Leg geometry of a species, in body units (origin at the feet, +x toward the head). */
export interface LegGeometry {
  hips: readonly [far: number, near: number];
  shoulders: readonly [far: number, near: number];
  attachY: number;
  upper: number;
  lower: number;
  width: number;
  scale: number;
  stride: number;
  tail: readonly [number, number];
}

const species: Record<'dog' | 'cat' | 'rat', LegGeometry> = {
  dog: { hips: [-38, -30], shoulders: [20, 28], attachY: -30, upper: 17, lower: 17, width: 9, scale: 0.52, stride: 16, tail: [-46, -40] },
  cat: { hips: [-34, -27], shoulders: [15, 21], attachY: -28, upper: 15, lower: 15, width: 6.5, scale: 0.44, stride: 13, tail: [-42, -36] },
  rat: { hips: [-22, -16], shoulders: [8, 14], attachY: -22, upper: 10, lower: 10, width: 5, scale: 0.42, stride: 8, tail: [-30, -26] },
};

/** The geometry of a species and breed; a missing species is a dog. */
export function legGeometry(kind: string | null, breed: string | null): LegGeometry {
  const base = kind === 'cat' || kind === 'rat' ? species[kind] : species.dog;
  if (base !== species.dog) return base;
  if (breed === 'corgi') return { ...base, upper: 10, lower: 10, attachY: -20 };
  if (breed === 'poodle') return { ...base, scale: 0.6 };
  return base;
}

/** Distinct leg and tail drawings kept for reuse; emptied past this many. */
export const LEG_CACHE_LIMIT = 3000;
export const legCache = new Map<string, GraphicsContext>();

/**
 * The shared drawing of a key, drawn on first use. Past the limit the cache
 * is emptied without destroying its contexts: graphics still showing one
 * keep it, and it goes when they let go.
 */
export function cachedDrawing(key: string, draw: (ctx: GraphicsContext) => void): GraphicsContext {
  let ctx = legCache.get(key);
  if (ctx) return ctx;
  if (legCache.size >= LEG_CACHE_LIMIT) legCache.clear();
  ctx = new GraphicsContext();
  draw(ctx);
  legCache.set(key, ctx);
  return ctx;
}

const OUTLINE = inkColor;
const STEPS = 24;
const SWING = 0.45;
const RAT_TAIL = 0xd8a0a0;
const WALKING = 0.1;

/** A leg of two segments from (x, y): an outline stroke under the colour, and a paw. */
export function leg(g: GraphicsContext, x: number, y: number, a1: number, a2: number, upper: number, lower: number, width: number, colour: number): void {
  const kx = x + upper * Math.sin(a1);
  const ky = y + upper * Math.cos(a1);
  const px = kx + lower * Math.sin(a2);
  const py = ky + lower * Math.cos(a2);
  for (const [w, c] of [
    [width + 2.5, OUTLINE],
    [width, colour],
  ] as const) {
    g.moveTo(x, y).lineTo(kx, ky).stroke({ width: w, color: c, cap: 'round' });
  }
  for (const [w, c] of [
    [0.7 * width + 2.5, OUTLINE],
    [0.7 * width, colour],
  ] as const) {
    g.moveTo(kx, ky).lineTo(px, py).stroke({ width: w, color: c, cap: 'round' });
  }
  g.ellipse(px + 2.5, py, 0.55 * width, 0.35 * width).fill(colour).stroke({ width: 1.5, color: OUTLINE });
}

/**
 * One animal of the street: a baked body over four two-segment legs and a
 * tail, walking by the distance it moves or sitting, lying, sniffing or
 * scratching, with a bubble for its rare line. Leg frames are snapped so a
 * walking animal cycles through shared drawings.
 */
export class AnimalView {
  readonly root = new Container({ isRenderGroup: true });
  readonly tail = new Graphics();
  readonly farLegs = new Graphics();
  readonly nearLegs = new Graphics();
  readonly body: Sprite;
  phase = 0;
  lastX: number;
  readonly color: number;
  readonly sayTag = new SpeechBubble();
  private readonly geometry: LegGeometry;
  private readonly lookKey: string;

  constructor(animal: Person, art: ArtBaker, depth: Container, overlay: Container) {
    this.color = animal.look.shirt;
    this.geometry = legGeometry(animal.species, animal.breed);
    this.body = new Sprite(art.animal(animal.species ?? 'dog', this.color, animal.breed ?? ''));
    this.body.anchor.set(75 / 150, 86 / 100);
    this.root.addChild(this.tail, this.farLegs, this.body, this.nearLegs);
    this.lastX = animal.x;
    this.lookKey = `${animal.species ?? 'dog'}|${animal.breed ?? ''}|${this.color}`;
    depth.addChild(this.root);
    overlay.addChild(this.sayTag);
  }

  update(animal: Person, time: number, sim: Sim): void {
    const t = time;
    const g = this.geometry;
    const moved = Math.abs(animal.x - this.lastX);
    this.lastX = animal.x;
    this.phase += moved / g.stride;
    const walking = moved > WALKING;
    this.root.position.set(animal.x, animal.y);
    this.root.alpha = animal.fade;
    this.root.zIndex = animal.y;
    this.root.scale.set(animal.dir * g.scale, g.scale);
    const rat = animal.species === 'rat';
    const hushed = sim.hushed(animal.x, animal.id);
    this.sayTag.zIndex = animal.y;
    this.sayTag.show(hushed ? null : animal.say, animal.x, animal.y - (rat ? 60 : 95));

    const lying = animal.action === 'lie';
    const seated = animal.seated && !rat && !lying;
    const far = shadeColor(this.color, 0.22);
    this.body.rotation = 0;
    let pose: string;
    if (lying) {
      pose = 'lie';
      this.body.y = 0.85 * Math.abs(g.attachY) + 0.8 * Math.sin(2 * t);
      this.farLegs.context = cachedDrawing(`${this.lookKey}|lie|far`, () => {});
      this.nearLegs.context = cachedDrawing(`${this.lookKey}|lie|near`, (c) =>
        c.ellipse(g.shoulders[1] + 8, -4, 1.4 * g.width, 0.7 * g.width).fill(this.color).stroke({ width: 1.5, color: OUTLINE }),
      );
    } else if (seated) {
      pose = 'sit';
      this.body.y = 10;
      this.body.rotation = -0.22;
      this.farLegs.context = cachedDrawing(`${this.lookKey}|sit|far`, (c) => leg(c, g.shoulders[0], g.attachY - 4, 0.05, 0.02, g.upper, g.lower, g.width, far));
      const s = animal.action === 'scratch' ? Math.round(6 * Math.sin(22 * t)) / 6 : null;
      this.nearLegs.context = cachedDrawing(`${this.lookKey}|sit|near|${s ?? '-'}`, (c) => {
        leg(c, g.shoulders[1], g.attachY - 4, -0.05, 0, g.upper, g.lower, g.width, this.color);
        c.ellipse(g.hips[1] + 6, -6, 1.6 * g.width, g.width).fill(this.color).stroke({ width: 1.5, color: OUTLINE });
        if (s !== null) leg(c, g.hips[1] + 10, g.attachY + 6, -1.6 + 0.35 * s, -0.6, g.upper, g.lower, g.width, this.color);
      });
    } else {
      pose = 'stand';
      this.body.y = walking ? -2.5 * Math.abs(Math.sin(this.phase)) : 0.6 * Math.sin(2 * t);
      if (animal.action === 'sniff') this.body.rotation = 0.14 + 0.03 * Math.sin(9 * t);
      this.standingLegs(walking, far);
    }
    this.drawTail(animal, t, pose);
  }

  /** Legs on their feet, swinging while walking, from one of 24 snapped frames. */
  private standingLegs(walking: boolean, far: number): void {
    const g = this.geometry;
    const step = ((Math.round((this.phase * STEPS) / (2 * Math.PI)) % STEPS) + STEPS) % STEPS;
    const m = (step * 2 * Math.PI) / STEPS;
    const a = walking ? SWING : 0;
    const e = Math.sin(m);
    const frame = walking ? step : -1;
    const side = (s: 1 | -1, colour: number) => (c: GraphicsContext) => {
      const index = s === 1 ? 1 : 0;
      const bend = walking ? 0.7 * Math.max(0, s * Math.cos(m)) : 0;
      leg(c, g.shoulders[index], g.attachY, a * s * e, a * s * e + bend, g.upper, g.lower, g.width, colour);
      const hs = s === 1 ? -1 : 1;
      leg(c, g.hips[index], g.attachY, -a * hs * e + 0.25, -a * hs * e - 0.45, g.upper, g.lower, g.width, colour);
    };
    this.farLegs.context = cachedDrawing(`${this.lookKey}|stand|far|${frame}`, side(-1, far));
    this.nearLegs.context = cachedDrawing(`${this.lookKey}|stand|near|${frame}`, side(1, this.color));
  }

  private drawTail(animal: Person, t: number, pose: string): void {
    const [tx, ty] = this.geometry.tail;
    const kind = animal.species ?? 'dog';
    const rate = kind === 'dog' ? 11 : kind === 'rat' ? 6 : 2.5;
    const w = Math.round(8 * Math.sin(t * rate)) / 8;
    const curled = kind === 'cat' && pose !== 'stand';
    this.tail.context = cachedDrawing(`${this.lookKey}|tail|${curled ? 'curl' : w}`, (c) => {
      if (kind === 'cat') {
        if (curled) c.moveTo(tx, ty + 10).quadraticCurveTo(tx - 6, ty + 30, tx + 26, ty + 32);
        else c.moveTo(tx, ty).bezierCurveTo(tx - 16, ty - 4, tx - 8, ty - 30 + 4 * w, tx - 22, ty - 40 + 6 * w);
        c.stroke({ width: 6, color: this.color, cap: 'round' });
      } else if (kind === 'rat') {
        c.moveTo(tx, ty + 12)
          .bezierCurveTo(tx - 20, ty + 22 + 4 * w, tx - 40, ty + 6, tx - 62, ty + 14 + 6 * w)
          .stroke({ width: 3, color: RAT_TAIL, cap: 'round' });
      } else {
        c.moveTo(tx, ty).quadraticCurveTo(tx - 14, ty - 10 + 8 * w, tx - 20, ty - 24 + 10 * w).stroke({ width: 7, color: this.color, cap: 'round' });
      }
    });
  }

  destroy(): void {
    this.sayTag.destroy({ children: true });
    this.root.destroy({ children: true });
  }
}
