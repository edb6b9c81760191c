import type { Sprite, Texture } from 'pixi.js';
import { ScriptShopScene } from '../../script/ScriptShopScene';
import type { ScriptAct } from '../../script/scriptTypes';
import type { ShopFrame, ShopSceneInit } from '../../shopFrame';
import { GUEST_Y, SHOP_FLOOR_Y } from '../../shopGeometry';
import { Diners } from './Diners';
import { eateryActs, orderActs } from './eateryActs';
import { eateryProps, type EateryProps } from './eateryProps';
import { Grill } from './Grill';
import { Puffs } from './Puffs';
import { Waitress, type Kitchen, type Order, type OrderKind } from './Waitress';

const PASS_Y = SHOP_FLOOR_Y - 118;
const POT_TOP = SHOP_FLOOR_Y - 120;
const NOODLE_PUFF = { every: 0.7, life: 3.2, rise: 40, grow: 2.5 };
const RICE_PUFF = { every: 0.5, fanning: 0.3, life: 2.4, rise: 30, grow: 1.8 };

/**
 * The noodle shop and the broken-rice shop: the cook's chores and takeaway
 * customers, and a small restaurant on the sidewalk — diners at two plastic
 * tables, a waitress between them and the pass, and (for rice) a charcoal
 * grill. The cook's next act is always the waiting order.
 */
export class EateryScene extends ScriptShopScene implements Kitchen {
  readonly props: EateryProps;
  readonly rice: boolean;
  readonly cookX: number;
  readonly potX: number;
  readonly passAt: { x: number; y: number };
  readonly dish: Texture;
  readonly extra: Texture;
  orders: Order[] = [];
  ready: OrderKind | null = null;
  readonly diners: Diners;
  readonly waitress: Waitress;
  readonly grill: Grill | null;
  readonly puffs: Puffs;
  private readonly readySprite: Sprite;
  private readonly make: { dish: ScriptAct; extra: ScriptAct };

  constructor(init: ShopSceneInit) {
    super(init);
    const props = (this.props = eateryProps(this.art));
    this.rice = init.house.shop.id === 'comtam';
    this.cookX = this.ix(122);
    this.potX = this.ix(66);
    this.passAt = { x: this.ix(180), y: PASS_Y };
    this.keeper.x = this.cookX;
    this.spot = { x: this.halves === 2 ? this.ix(90, 1) : this.ix(236), y: GUEST_Y };
    this.guestGap = [8, 18];
    this.dish = this.rice ? props.ricePlate : this.art.sceneProp('bowl');
    this.extra = this.rice ? props.eggPlate : props.quay;
    const random = () => this.rand();
    this.diners = new Diners(this.art, props, init.depth, this.rice, this.sx, this.shopW, this.door, this.walkY, init.seed, random);
    this.waitress = new Waitress(this.art, props, init.front, init.depth, this.ix(196), this.door, this.diners, this, this.dish, this.extra);
    this.readySprite = this.sprite(this.dish, init.front, this.passAt.x, this.passAt.y, 0.5, 1, 0.6);
    this.readySprite.zIndex = 1160;
    this.grill = this.rice
      ? new Grill(this.art, props, init.depth, this.sx + this.shopW - 76, random, (parent, x, y) => this.prop('grill', parent, x, y, 0.5, 1, 0.8))
      : null;
    const puff = this.rice ? RICE_PUFF : NOODLE_PUFF;
    this.puffs = new Puffs(this.art.sceneProp(this.rice ? 'smoke' : 'steam'), this.rice ? init.depth : init.front, this.rice ? SHOP_FLOOR_Y + 200 : 1200, puff.life, puff.rise, puff.grow, random);
    this.owned.push(...this.puffs.sprites);
    this.make = orderActs(this);
    this.acts = eateryActs(this);
  }

  /** The order the cook is making: the first one waiting. */
  get order(): Order | null {
    return this.orders[0] ?? null;
  }

  override urgent(): ScriptAct | null {
    const order = this.order;
    if (!order || this.ready !== null) return null;
    return order.kind === 'dish' ? this.make.dish : this.make.extra;
  }

  /** The cook's dish is done: it stands on the pass and its order is off the list. */
  served(kind: OrderKind): void {
    this.ready = kind;
    this.orders.shift();
  }

  override update(frame: ShopFrame): boolean {
    const { live, t, dt } = frame;
    if (!live) {
      this.orders.length = 0;
      this.ready = null;
    }
    this.diners.fx.clear();
    const grillLine = this.grill?.update(live, t, dt, this.diners.fx) ?? null;
    this.diners.update(live, t, dt, grillLine);
    this.waitress.update(live, t, dt);
    this.readySprite.visible = this.ready !== null;
    if (this.ready) this.readySprite.texture = this.ready === 'dish' ? this.dish : this.extra;
    const source = this.grill ? this.grill.top : { x: this.potX, y: POT_TOP };
    const every = this.grill ? (this.grill.fanning ? RICE_PUFF.fanning : RICE_PUFF.every) : NOODLE_PUFF.every;
    this.puffs.update(live, source.x, source.y, every, dt);
    return super.update(frame);
  }

  override destroy(): void {
    this.diners.destroy();
    this.waitress.destroy();
    this.grill?.destroy();
    super.destroy();
  }
}
