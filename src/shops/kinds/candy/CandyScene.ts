import type { Sprite } from 'pixi.js';
import { ScriptShopScene } from '../../script/ScriptShopScene';
import type { ShopGuest } from '../../script/ShopGuest';
import type { ShopFrame, ShopSceneInit } from '../../shopFrame';
import { COUNTER_TOP_Y, GUEST_Y, KEEPER_Y, SHOP_FLOOR_Y } from '../../shopGeometry';
import { candyActs } from './candyActs';
import { candyProps, type CandyProps } from './candyProps';

const COUNTER = 0xf08a4b;
const JARS_A_ROW = 5;
const SHELF_YS = [SHOP_FLOOR_Y - 270 + 73, SHOP_FLOOR_Y - 270 + 137] as const;
const JAR_SCALE = 0.6;
export const JAR_PLACES = JARS_A_ROW * SHELF_YS.length;

/**
 * The sweet shop: jars of sweets on two wall shelves, covered with cloths
 * at night, a glass showcase and a dish scale on the counter; children
 * count coins for lollipops and mothers weigh wedding sweets.
 */
export class CandyScene extends ScriptShopScene {
  readonly props: CandyProps;
  readonly kx: number;
  readonly showcaseX: number;
  readonly dishX: number;
  readonly altarX: number;
  /** How many jars wear their night cloth; all of them means covered. */
  coverN = 0;
  /** The jar place whose jar stands on the counter, or −1. */
  jarDown = -1;
  private readonly jars: Sprite[] = [];
  private readonly covers: Sprite[] = [];
  private readonly counterJar: Sprite;

  constructor(init: ShopSceneInit) {
    super(init);
    const props = (this.props = candyProps(this.art));
    const { back, front } = init;
    this.counterFront(COUNTER);
    this.baseY = KEEPER_Y;
    this.spot = { x: this.ix(110), y: GUEST_Y };
    this.guestGap = [3, 8];
    this.kx = this.ix(110) + 70;
    this.showcaseX = this.ix(52);
    this.dishX = this.ix(215);
    this.altarX = this.ix(14);
    this.sprite(props.showcase, front, this.showcaseX, COUNTER_TOP_Y + 2, 0.5, 1, 0.9).zIndex = 1149;
    this.sprite(props.dishScale, front, this.dishX, COUNTER_TOP_Y + 2, 0.5, 1, 0.9).zIndex = 1149;
    this.sprite(props.altar, back, this.altarX, SHOP_FLOOR_Y - 30, 0.5, 1, 0.5).zIndex = 1;
    for (let n = 0; n < JAR_PLACES; n++) {
      const { x, y } = this.jarAt(n % JARS_A_ROW, Math.floor(n / JARS_A_ROW));
      this.jars.push(this.prop('candyJar', back, x, y, 0.5, 1, JAR_SCALE));
      this.covers.push(this.sprite(props.cover, back, x, y + 2, 0.5, 1, 0.72));
    }
    this.counterJar = this.prop('candyJar', front, this.kx - 34, COUNTER_TOP_Y + 2, 0.5, 1, JAR_SCALE);
    this.counterJar.zIndex = 1149;
    this.acts = candyActs(this);
  }

  get covered(): boolean {
    return this.coverN >= JAR_PLACES;
  }

  /** Where jar n of a shelf row stands. */
  jarAt(n: number, row: number, half: 0 | 1 = 0): { x: number; y: number } {
    return { x: this.ix(45 + 44 * n, half), y: SHELF_YS[row] };
  }

  /** A jar place's shelf spot by its index 0 … 9. */
  place(i: number): { x: number; y: number } {
    return this.jarAt(i % JARS_A_ROW, Math.floor(i / JARS_A_ROW));
  }

  override serveX(_guest: ShopGuest): number {
    return this.kx;
  }

  /** A jar left on the counter goes back to its shelf whenever an act ends. */
  override finish(): void {
    super.finish();
    this.jarDown = -1;
  }

  override update(frame: ShopFrame): boolean {
    this.jars.forEach((jar, i) => (jar.visible = i !== this.jarDown));
    this.covers.forEach((cover, i) => (cover.visible = i < this.coverN && i !== this.jarDown));
    this.counterJar.visible = this.jarDown >= 0;
    return super.update(frame);
  }
}
