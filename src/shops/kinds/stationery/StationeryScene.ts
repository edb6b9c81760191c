import { Graphics, type Sprite } from 'pixi.js';
import { ScriptShopScene } from '../../script/ScriptShopScene';
import type { ShopGuest } from '../../script/ShopGuest';
import type { ShopFrame, ShopSceneInit } from '../../shopFrame';
import { COUNTER_TOP_Y, GUEST_Y, KEEPER_Y } from '../../shopGeometry';
import { stationeryActs } from './stationeryActs';
import { stationeryProps, type StationeryProps } from './stationeryProps';

const COUNTER = 0x6b8f71;
const ON_COUNTER = COUNTER_TOP_Y + 2;
const SCAN_LIGHT = 0xd8ffd0;
const GLASS_FROM = 30;
const GLASS_SPAN = 56;
const LID_LIFT = 1.1;

/**
 * The stationery and copy shop: a copier with a hinged lid and a scanning
 * light, a laminator, a pencil sharpener, notebooks and a pen cup on the
 * counter; pupils, teachers and office workers come for copies and school
 * things.
 */
export class StationeryScene extends ScriptShopScene {
  readonly props: StationeryProps;
  readonly kx: number;
  readonly copierX: number;
  readonly laminatorX: number;
  readonly sharpenerX: number;
  /** Where the copier's light is under the lid, 0 … 1, or −1 when off. */
  scan = -1;
  /** How far the copier's lid stands open, 0 … 1. */
  lid = 0;
  private readonly lidSprite: Sprite;
  private readonly light = new Graphics();

  constructor(init: ShopSceneInit) {
    super(init);
    const props = (this.props = stationeryProps(this.art));
    const { front } = init;
    this.counterFront(COUNTER);
    this.baseY = KEEPER_Y;
    this.spot = { x: this.ix(115), y: GUEST_Y };
    this.guestGap = [4, 10];
    this.kx = this.ix(115) + 70;
    this.copierX = this.ix(62);
    this.laminatorX = this.ix(200);
    this.sharpenerX = this.ix(234);
    const on = (texture: Sprite['texture'], x: number, scale = 0.9) => (this.sprite(texture, front, x, ON_COUNTER, 0.5, 1, scale).zIndex = 1149);
    on(props.copier, this.copierX);
    this.lidSprite = this.sprite(props.lid, front, this.copierX - 30, ON_COUNTER - 37, 0, 1, 0.9);
    this.lidSprite.zIndex = 1150;
    on(props.laminator, this.laminatorX);
    on(props.sharpener, this.sharpenerX, 0.8);
    this.prop('penCup', front, this.kx + 26, ON_COUNTER, 0.5, 1, 0.7).zIndex = 1149;
    (['notebook0', 'notebook1', 'notebook2'] as const).forEach((name, n) => (this.prop(name, front, this.ix(150) + 10 * n, ON_COUNTER, 0.5, 1, 0.7).zIndex = 1148));
    this.light.zIndex = 1151;
    front.addChild(this.light);
    this.owned.push(this.light);
    this.acts = stationeryActs(this);
  }

  override serveX(_guest: ShopGuest): number {
    return this.kx;
  }

  override before(_frame: ShopFrame): void {
    if (this.cur) return;
    this.scan = -1;
    this.lid = 0;
  }

  override update(frame: ShopFrame): boolean {
    const played = super.update(frame);
    if (!frame.live) {
      this.scan = -1;
      this.lid = 0;
    }
    this.lidSprite.rotation = -LID_LIFT * this.lid;
    this.light.clear();
    if (this.scan >= 0) {
      this.light.rect(this.copierX - GLASS_FROM + GLASS_SPAN * this.scan - 2, ON_COUNTER - 38, 4, 3).fill(SCAN_LIGHT);
    }
    return played;
  }
}
