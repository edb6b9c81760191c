import { Container, Sprite } from 'pixi.js';
import { Rig } from '../../../figures';
import { ScriptShopScene } from '../../script/ScriptShopScene';
import type { ShopFrame, ShopSceneInit } from '../../shopFrame';
import { GUEST_Y, RIG_SCALE, SHOP_FLOOR_Y } from '../../shopGeometry';
import { groceryActs } from './groceryActs';
import { groceryProps, type GroceryProps } from './groceryProps';

export type DropState = 'wait' | 'rideIn' | 'off' | 'carry' | 'put' | 'back' | 'on' | 'rideOut';

const MAX_STACK = 4;
/** The sidewalk's kerb line, as the repair bay rides up to it. */
const CURB_Y = 1500;
const BIKE_COLOUR = 0x3f7fb5;
const BIKE_SCALE = 0.75;
const CARRY_SPEED = 90;
const BACK_SPEED = 100;
const INCENSE_BURNS = 40;
const DRIVER = { shirt: 0x4caf64, pants: 0x3c3a38, head: 'helmet', accent: 0xf3c64b, top: 'tee' };

/**
 * The grocery: small stocks its acts change (drink cases outside and
 * inside, gas cylinders, water jugs), a delivery motorbike that refills the
 * sidewalk stack, a credit ledger and the neighbourhood's small shopping.
 */
export class GroceryScene extends ScriptShopScene {
  readonly props: GroceryProps;
  stackN = 1;
  insideN = 2;
  gasN = 2;
  jugN = 1;
  litAt = -99;
  drop: DropState = 'wait';
  dt0: number;
  load = 0;
  dx = 0;
  dy = 0;
  readonly stackX: number;
  readonly insideCases: Sprite[] = [];
  readonly gasSprites: Sprite[] = [];
  readonly jugSprites: Sprite[] = [];
  readonly stack: Sprite[] = [];
  readonly incense: Sprite;
  readonly bike = new Container();
  readonly rack: Sprite[] = [];
  readonly driver: Rig;
  readonly park: { x: number; y: number };

  constructor(init: ShopSceneInit) {
    super(init);
    const props = (this.props = groceryProps(this.art));
    const { back, front, depth } = init;
    const crate = this.art.carryItem('crate');
    this.spot = { x: this.ix(150), y: GUEST_Y };
    this.guestGap = [3, 8];
    this.dt0 = 8 + (init.seed % 9);
    this.sprite(crate, front, this.ix(40), SHOP_FLOOR_Y, 0.5, 1, 0.7);
    this.prop('candyJar', front, this.ix(40), SHOP_FLOOR_Y - 30, 0.5, 1, 0.8);
    this.sprite(props.altar, back, this.ix(14), SHOP_FLOOR_Y - 34, 0.5, 1, 0.55).zIndex = 1;
    this.incense = this.sprite(props.incense, back, this.ix(14), SHOP_FLOOR_Y - 84, 0.5, 1, 0.8);
    for (let n = 0; n < 4; n++) {
      const c = this.sprite(crate, back, this.right(26), SHOP_FLOOR_Y - 34 - 26 * n, 0.5, 1, 0.75);
      c.zIndex = 3 + n;
      this.insideCases.push(c);
    }
    for (let n = 0; n < 2; n++) {
      this.gasSprites.push(this.sprite(props.gas, front, this.right(58 + 20 * n), SHOP_FLOOR_Y - 30));
      this.jugSprites.push(this.sprite(props.jug, back, this.ix(66 + 22 * n), SHOP_FLOOR_Y - 34));
    }
    this.sprite(crate, back, this.ix(112), SHOP_FLOOR_Y - 66, 0.5, 1, 0.9);
    this.sprite(props.eggTray, back, this.ix(112), SHOP_FLOOR_Y - 96);
    this.sprite(props.sugarSack, back, this.right(98), SHOP_FLOOR_Y - 34, 0.5, 1, 1.2);
    this.stackX = init.house.key === 'c' ? this.door - 60 : this.door + 70;
    for (let n = 0; n < MAX_STACK; n++) {
      this.stack.push(this.sprite(crate, depth, this.stackX, SHOP_FLOOR_Y + 36 - 30 * n, 0.5, 1, 0.9));
    }
    this.park = { x: this.stackX + 150, y: CURB_Y + 70 };

    const body = new Sprite(this.art.motorbike(BIKE_COLOUR));
    body.anchor.set(0.5, 146 / 150);
    this.bike.addChild(body);
    for (const x of [-74, 76]) {
      const wheel = new Sprite(this.art.wheel(30));
      wheel.anchor.set(0.5);
      wheel.position.set(x, -32);
      this.bike.addChild(wheel);
    }
    for (let n = 0; n < 3; n++) {
      const c = new Sprite(crate);
      c.anchor.set(0.5, 1);
      c.position.set(-50, -92 - 26 * n);
      this.bike.addChild(c);
      this.rack.push(c);
    }
    this.bike.scale.set(-BIKE_SCALE, BIKE_SCALE);
    depth.addChild(this.bike);
    this.owned.push(this.bike);
    this.driver = this.rig(DRIVER, depth, 0, 0);
    this.bike.visible = false;
    this.driver.visible = false;
    this.acts = groceryActs(this);
  }

  /** An interior x measured from the shop's right edge. */
  right(x: number): number {
    return this.halves === 2 ? this.ix(x, 1) : this.ix(270 - x);
  }

  override update(frame: ShopFrame): boolean {
    this.updateDelivery(frame);
    this.insideCases.forEach((c, n) => (c.visible = n < this.insideN));
    this.gasSprites.forEach((c, n) => (c.visible = n < this.gasN));
    this.jugSprites.forEach((c, n) => (c.visible = n < this.jugN));
    this.stack.forEach((c, n) => (c.visible = frame.live && n < this.stackN));
    this.incense.visible = false;
    return super.update(frame);
  }

  override before(frame: ShopFrame): void {
    if (frame.t - this.litAt >= INCENSE_BURNS) return;
    this.incense.visible = true;
    this.puff(this.incense.x, this.incense.y - 30, frame.t, { n: 3, size: 2.5, alpha: 0.5, drift: 8, rise: 40, color: 0xd8d2c8 });
  }

  private updateDelivery(frame: ShopFrame): void {
    const { dt, t } = frame;
    const driver = this.driver;
    const park = this.park;
    this.dt0 -= dt;
    this.rack.forEach((c, n) => (c.visible = n < this.load));
    const ride = (toX: number, speed: number) => {
      const away = toX - this.dx;
      this.dx += Math.sign(away) * Math.min(Math.abs(away), speed * dt);
      this.bike.position.set(this.dx, this.dy);
      this.bike.zIndex = this.dy;
      driver.position.set(this.dx + 4, this.dy - 22);
      driver.zIndex = this.dy + 1;
      driver.scale.set(-RIG_SCALE, RIG_SCALE);
      driver.pose('ride', t);
      driver.rideIK({ x: 84, y: -60 }, { x: 30, y: 34 }, 0.15);
      return Math.abs(toX - this.dx) < 0.5;
    };
    const walk = (x: number, y: number, speed: number) => {
      const ddx = x - driver.x;
      const ddy = y - driver.y;
      const dist = Math.hypot(ddx, ddy);
      if (dist <= speed * dt) driver.position.set(x, y);
      else driver.position.set(driver.x + (ddx / dist) * speed * dt, driver.y + (ddy / dist) * speed * dt);
      if (Math.abs(ddx) > 1) driver.scale.x = RIG_SCALE * (ddx > 0 ? 1 : -1);
      driver.zIndex = driver.y;
      driver.pose('walk', t);
      return dist <= speed * dt;
    };
    switch (this.drop) {
      case 'wait':
        this.bike.visible = false;
        driver.visible = false;
        if (this.dt0 <= 0 && frame.live && this.stackN <= 1) {
          this.drop = 'rideIn';
          this.dx = park.x + 1200;
          this.dy = park.y;
          this.load = 3;
          this.bike.visible = true;
          driver.visible = true;
        }
        return;
      case 'rideIn':
        if (ride(park.x, Math.max(60, Math.min(320, 1.5 * Math.abs(park.x - this.dx))))) {
          this.drop = 'off';
          this.dt0 = 0.9;
        }
        return;
      case 'off':
        driver.swingOver(Math.min(1, 1 - this.dt0 / 0.9));
        if (this.dt0 <= 0) {
          this.drop = 'carry';
          driver.position.set(park.x - 40, park.y - 10);
        }
        return;
      case 'carry':
        driver.hold(this.art.carryItem('crate'), 0.8);
        driver.reach(driver.x + 20 * Math.sign(driver.scale.x), driver.y - 80, 'front', 1, true);
        if (walk(this.stackX + 34, 1220, CARRY_SPEED)) {
          this.drop = 'put';
          this.dt0 = 0.7;
        }
        return;
      case 'put':
        driver.pose('stand', t);
        driver.reach(this.stackX, SHOP_FLOOR_Y + 36 - 30 * this.stackN);
        if (this.dt0 <= 0) {
          this.stackN = Math.min(MAX_STACK, this.stackN + 1);
          this.load -= 1;
          driver.hold(null);
          this.drop = 'back';
        }
        return;
      case 'back':
        if (walk(park.x - 70, park.y - 10, BACK_SPEED)) {
          if (this.load > 0) this.drop = 'carry';
          else {
            this.drop = 'on';
            this.dt0 = 0.8;
          }
        }
        return;
      case 'on':
        ride(this.dx, 0);
        driver.swingOver(Math.max(0, this.dt0 / 0.8));
        if (this.dt0 <= 0) this.drop = 'rideOut';
        return;
      case 'rideOut':
        ride(this.dx - 1000, Math.min(320, 80 + 1.2 * Math.abs(this.dx - park.x)));
        if (this.dx < park.x - 1300) {
          this.drop = 'wait';
          this.dt0 = 40 + 40 * this.rand();
        }
    }
  }
}
