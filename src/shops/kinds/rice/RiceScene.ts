import { Graphics, Sprite } from 'pixi.js';
import { redrawOnKey } from '../../../art';
import { ScriptShopScene } from '../../script/ScriptShopScene';
import type { ShopGuest } from '../../script/ShopGuest';
import type { ShopFrame, ShopSceneInit } from '../../shopFrame';
import { approach, GUEST_Y, SHOP_FLOOR_Y } from '../../shopGeometry';
import { riceActs } from './riceActs';
import { riceProps, type RiceProps } from './riceProps';

export const MAX_PILE = 3;
export const MAX_PALLET = 2;
const SACK_MOUTHS = 4;
const MOUTH_Y = SHOP_FLOOR_Y - 112;
const BENCH_Y = SHOP_FLOOR_Y - 50;
const BIN_TINTS = [0x9cc27a, 0x6a4a6a, 0xf6ecd8] as const;
const FILL_EASE = 4;
const NEEDLE_FROM = -Math.PI / 2;
const NEEDLE_TURN = 2.4;
const CAT = { colour: 0xe0a860, pattern: 'muop', scale: 0.3, speed: 60 } as const;
const RAT = { colour: 0x6a625a, scale: 0.22, speed: 170, gone: 1100 } as const;
const LYING_SACK_H = 30;

/**
 * The rice shop: open sacks of rice with their mouths rolled down, a floor
 * scale whose needle swings as a bag fills, a pile of closed sacks and a
 * pallet for wet days, the tabby cat asleep on a sack and now and then a
 * rat.
 */
export class RiceScene extends ScriptShopScene {
  readonly props: RiceProps;
  readonly scaleX: number;
  readonly kx: number;
  readonly pileX: number;
  readonly palletX: number;
  readonly binXs: number[];
  pileN = 2;
  onPallet = 0;
  /** The scale's load 0 … 1 set by the act, and the shown one easing to it. */
  fill = 0;
  shownFill = 0;
  /** The sack mouth the cat sleeps on, or −1 on the floor by the door. */
  catOn = 1;
  catMoving = false;
  ratRunning = false;
  private readonly pile: Sprite[] = [];
  private readonly palletSacks: Sprite[] = [];
  private readonly scaleBag: Sprite;
  /** The scale's dial, redrawn only when the shown load changes. */
  readonly needle = new Graphics();
  private readonly cat: Sprite;
  private readonly rat: Sprite;

  constructor(init: ShopSceneInit) {
    super(init);
    const props = (this.props = riceProps(this.art));
    const { back, front, depth } = init;
    this.scaleX = this.ix(236);
    this.kx = this.scaleX - 44;
    this.spot = { x: this.halves === 2 ? this.scaleX + 70 : this.ix(185), y: GUEST_Y };
    this.guestGap = [4, 10];
    this.pileX = this.ix(24);
    this.palletX = this.halves === 2 ? this.ix(80, 1) : this.ix(118);
    this.binXs = [0, 1, 2].map((n) => (this.halves === 2 ? this.ix(140 + 40 * n, 1) : this.ix(70 + 36 * n)));

    const bench = new Graphics().rect(this.ix(30), BENCH_Y, this.ix(250) - this.ix(30), 8).fill(0x8a5a3a);
    bench.zIndex = BENCH_Y;
    back.addChild(bench);
    this.owned.push(bench);
    for (let n = 0; n < SACK_MOUTHS; n++) {
      this.sprite(props.sack, back, this.mouthX(n), BENCH_Y + 4, 0.5, 1, 1).zIndex = BENCH_Y + 1;
    }
    const grains = new Graphics();
    for (let n = 0; n < SACK_MOUTHS; n++) grains.ellipse(this.mouthX(n), MOUTH_Y + 6, 18, 4).fill(0xfdfaf0);
    this.binXs.forEach((x, n) => {
      this.sprite(props.bin, front, x, SHOP_FLOOR_Y, 0.5, 1, 1).zIndex = 1160;
      grains.ellipse(x, SHOP_FLOOR_Y - 23, 14, 3.4).fill(BIN_TINTS[n]);
    });
    grains.zIndex = 1161;
    front.addChild(grains);
    this.owned.push(grains);
    this.sprite(props.pallet, front, this.palletX, SHOP_FLOOR_Y, 0.5, 1, 0.9).zIndex = 1150;
    for (let n = 0; n < MAX_PILE; n++) this.pile.push(this.lyingSack(this.pileX + 24, SHOP_FLOOR_Y - LYING_SACK_H * n));
    for (let n = 0; n < MAX_PALLET; n++) this.palletSacks.push(this.lyingSack(this.palletX, SHOP_FLOOR_Y - 10 - LYING_SACK_H * n));
    this.prop('riceScale', front, this.scaleX, SHOP_FLOOR_Y, 0.5, 1, 0.9).zIndex = 1162;
    this.scaleBag = this.prop('riceBag', front, this.scaleX, SHOP_FLOOR_Y - 40, 0.5, 1, 0.8);
    this.scaleBag.zIndex = 1163;
    this.needle.zIndex = 1164;
    front.addChild(this.needle);
    this.owned.push(this.needle);
    this.sprite(props.altar, back, this.ix(14), SHOP_FLOOR_Y - 30, 0.5, 1, 0.5).zIndex = 1;

    this.cat = this.sprite(this.art.animal('cat', CAT.colour, CAT.pattern), back, this.mouthX(this.catOn), MOUTH_Y + 4, 0.5, 1, CAT.scale);
    this.cat.zIndex = BENCH_Y + 2;
    this.rat = new Sprite(this.art.animal('rat', RAT.colour));
    this.rat.anchor.set(0.5, 1);
    this.rat.scale.set(RAT.scale);
    this.rat.visible = false;
    depth.addChild(this.rat);
    this.owned.push(this.rat);
    this.acts = riceActs(this);
  }

  private lyingSack(x: number, y: number): Sprite {
    const sack = this.sprite(this.props.sack, this.init.front, x, y, 0.5, 1, 0.8);
    sack.rotation = Math.PI / 2;
    sack.anchor.set(1, 0.5);
    sack.zIndex = 1158;
    return sack;
  }

  mouthX(n: number): number {
    return this.ix(56 + 56 * n);
  }

  get mouthY(): number {
    return MOUTH_Y;
  }

  /** Where the cat lies: on sack mouth n, or on the floor by the door. */
  catSpot(on = this.catOn): { x: number; y: number } {
    return on < 0 ? { x: this.door - 30, y: SHOP_FLOOR_Y - 2 } : { x: this.mouthX(on), y: MOUTH_Y + 4 };
  }

  get catStill(): boolean {
    return this.catOn >= 0 && !this.catMoving;
  }

  override serveX(_guest: ShopGuest): number {
    return this.kx;
  }

  /** Starts the rat's dash out of the shop. */
  startRat(): void {
    this.rat.position.set(this.pileX + 20, SHOP_FLOOR_Y - 2);
    this.rat.scale.x = -RAT.scale;
    this.rat.visible = true;
    this.ratRunning = true;
  }

  get ratX(): number {
    return this.rat.x;
  }

  override update(frame: ShopFrame): boolean {
    this.pile.forEach((sack, n) => (sack.visible = n < this.pileN));
    this.palletSacks.forEach((sack, n) => (sack.visible = n < this.onPallet));
    this.moveCat(frame);
    this.moveRat(frame);
    const played = super.update(frame);
    this.drawScale();
    return played;
  }

  override before(frame: ShopFrame): void {
    if (!this.cur) this.fill = 0;
    this.shownFill = approach(this.shownFill, this.fill, FILL_EASE * frame.dt);
  }

  private drawScale(): void {
    const load = this.shownFill;
    this.scaleBag.visible = load > 0.01;
    this.scaleBag.scale.y = 0.8 * (0.4 + 0.6 * load);
    const cx = this.scaleX;
    const cy = SHOP_FLOOR_Y - 52;
    const angle = NEEDLE_FROM + NEEDLE_TURN * load;
    redrawOnKey(this.needle, angle, (g) => {
      g.circle(cx, cy, 9).fill(0xfffdf6).stroke({ width: 1.2, color: 0x3c3a38 });
      g.moveTo(cx, cy).lineTo(cx + 8 * Math.cos(angle), cy + 8 * Math.sin(angle)).stroke({ width: 1.6, color: 0xd9544d });
    });
  }

  private moveCat(frame: ShopFrame): void {
    const cat = this.cat;
    if (this.catOn < 0 && !this.catMoving && Math.sin(0.05 * frame.t + 1) > 0.98) {
      this.catOn = Math.floor(this.rand() * SACK_MOUTHS);
      this.catMoving = true;
    }
    const to = this.catSpot();
    const away = Math.hypot(to.x - cat.x, to.y - cat.y);
    if (away < 0.5) {
      this.catMoving = false;
      cat.position.set(to.x, to.y);
      return;
    }
    this.catMoving = true;
    const step = Math.min(away, CAT.speed * frame.dt);
    cat.x += ((to.x - cat.x) / away) * step;
    cat.y += ((to.y - cat.y) / away) * step;
    cat.scale.x = (to.x < cat.x ? -1 : 1) * CAT.scale;
    cat.pivot.y = 20 * Math.abs(Math.sin(10 * frame.t));
    if (away - step < 0.5) cat.pivot.y = 0;
  }

  private moveRat(frame: ShopFrame): void {
    if (!this.ratRunning) return;
    this.rat.x += RAT.speed * frame.dt;
    this.rat.zIndex = this.rat.y;
    if (this.rat.x > this.door + RAT.gone) {
      this.ratRunning = false;
      this.rat.visible = false;
    }
  }
}
