import { Container, Sprite, type Texture } from 'pixi.js';
import type { ArtBaker, SceneProp } from '../../art';
import { handoffEase, Rig, SpeechBubble } from '../../figures';
import { ParkMiller, type Look } from '../../shared';
import type { ShopFrame, ShopLife, ShopSceneInit } from '../shopFrame';
import { COUNTER_TOP_Y, halvesOf, interiorX, RIG_SCALE } from '../shopGeometry';
import { faceX, keeperServe } from './keeperServe';

const BUBBLE_Z = 5000;
const COUNTER_Z = 1140;
const COUNTER_INSET = 24;
const HAND_UP = 108;
const MEET_DROP = 22;
const HEAD_UP = 150;
const RETURN_SPEED = 80;

/**
 * The base of every shop scene: maps interior units onto the shop opening,
 * owns what the scene makes, walks the keeper, draws hand-overs and speech,
 * serves a real shopper of the world first and decides each frame whether
 * the scene may play its own life.
 */
export abstract class ShopScene implements ShopLife {
  readonly init: ShopSceneInit;
  readonly art: ArtBaker;
  readonly keeper: Rig;
  readonly sx: number;
  readonly shopW: number;
  readonly door: number;
  readonly walkY: number;
  readonly owned: Container[] = [];
  readonly outside: Container[] = [];
  readonly bubble = new SpeechBubble();
  private readonly random: ParkMiller;
  hasCounter = false;
  resumeX: number | null = null;

  constructor(init: ShopSceneInit) {
    this.init = init;
    this.art = init.art;
    this.keeper = init.keeper;
    this.sx = init.sx;
    this.shopW = init.shopW;
    this.door = init.house.door;
    this.walkY = init.sim.config.walkY;
    this.random = new ParkMiller(init.seed * 7 + 13);
    this.bubble.zIndex = BUBBLE_Z;
    init.depth.addChild(this.bubble);
  }

  get halves(): 1 | 2 {
    return halvesOf(this.shopW);
  }

  /** An interior x (0 … 270) as a world x; half 1 counts from the right edge. */
  ix(x: number, half: 0 | 1 = 0): number {
    return interiorX(this.sx, this.shopW, x, half);
  }

  /** The scene's own draws, kept apart from the world's. */
  rand(): number {
    return this.random.next();
  }

  prop(name: SceneProp, parent: Container, x: number, y: number, ax = 0.5, ay = 1, scale = 1): Sprite {
    return this.sprite(this.art.sceneProp(name), parent, x, y, ax, ay, scale);
  }

  sprite(texture: Texture, parent: Container, x: number, y: number, ax = 0.5, ay = 1, scale = 1): Sprite {
    const sprite = new Sprite(texture);
    sprite.anchor.set(ax, ay);
    sprite.position.set(x, y);
    sprite.scale.set(scale);
    sprite.zIndex = y;
    parent.addChild(sprite);
    this.owned.push(sprite);
    return sprite;
  }

  rig(look: Look, parent: Container, x: number, y: number, scale = RIG_SCALE): Rig {
    const rig = new Rig(this.art, look);
    rig.position.set(x, y);
    rig.scale.set(scale);
    rig.zIndex = y;
    parent.addChild(rig);
    this.owned.push(rig);
    return rig;
  }

  /** The counter's front across each half, the keeper serving over it. */
  counterFront(colour: number, glass = false): void {
    this.hasCounter = true;
    const r = this.shopW / this.halves / 270;
    for (let half = 0; half < this.halves; half++) {
      const x = half === 1 ? this.sx + this.shopW - COUNTER_INSET * r : this.sx + COUNTER_INSET * r;
      const front = this.sprite(this.art.counterFront(colour, glass), this.init.front, x, COUNTER_TOP_Y, 0, 0);
      front.scale.set(half === 1 ? -r : r, 1);
      front.zIndex = COUNTER_Z;
    }
  }

  /** The keeper walks toward x; true on arrival. */
  kWalk(x: number, dt: number, t: number, speed = 80): boolean {
    const k = this.keeper;
    const away = x - k.x;
    if (Math.abs(away) <= speed * dt) {
      k.x = x;
      return true;
    }
    k.x += Math.sign(away) * speed * dt;
    faceX(k, x);
    k.hold(null);
    k.pose('walk', t);
    return false;
  }

  face(rig: Rig, x: number, scale = RIG_SCALE): void {
    faceX(rig, x, scale);
  }

  /** Passes a texture from a to b as p runs 0 … 1. */
  handoff(a: Rig, b: Rig, p: number, texture: Texture, scale = 0.8): void {
    const ay = a.y - HAND_UP * Math.abs(a.scale.y);
    const by = b.y - HAND_UP * Math.abs(b.scale.y);
    const x = (a.x + b.x) / 2;
    const y = (ay + by) / 2 + MEET_DROP;
    const weight = handoffEase(p);
    a.reach(x, y, 'front', weight);
    b.reach(x, y, 'front', weight);
    a.hold(p < 0.5 ? texture : null, scale);
    b.hold(p >= 0.5 ? texture : null, scale);
  }

  say(text: string, rig: Rig): void {
    this.bubble.show(text, rig.x, rig.y - HEAD_UP * (Math.abs(rig.scale.y) / RIG_SCALE) - 20);
  }

  update(frame: ShopFrame): boolean {
    for (const sprite of this.outside) sprite.visible = frame.live;
    if (!frame.live) {
      this.resumeX = null;
      this.bubble.show(null, 0, 0);
      this.closed(frame);
      return false;
    }
    if (frame.shopper && frame.keeperHere) {
      this.bubble.show(null, 0, 0);
      this.resumeX ??= this.keeper.x;
      const { house } = this.init;
      keeperServe(this.keeper, this.art, house, frame.shopper, this.sx, this.shopW, frame.t, frame.dt, this.hasCounter);
      return true;
    }
    if (!frame.keeperHere) {
      this.bubble.show(null, 0, 0);
      return true;
    }
    if (this.resumeX !== null) {
      if (!this.kWalk(this.resumeX, frame.dt, frame.t, RETURN_SPEED)) return true;
      this.resumeX = null;
    }
    this.keeper.setMood('happy');
    this.play(frame);
    return true;
  }

  /** One frame of the scene's own life (live, keeper here, no shopper). */
  protected abstract play(frame: ShopFrame): void;

  /** Every frame while the shop is not live. */
  protected abstract closed(frame: ShopFrame): void;

  destroy(): void {
    for (const node of this.owned) node.destroy({ children: true });
    this.owned.length = 0;
    this.bubble.destroy({ children: true });
  }
}
