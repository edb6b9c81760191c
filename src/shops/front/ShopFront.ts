import { Container, Graphics, Sprite, type Texture } from 'pixi.js';
import { ArtBaker } from '../../art';
import { doorAnchorKey, Rig, setHandAnchor } from '../../figures';
import { ParkMiller } from '../../shared';
import type { House, Sim } from '../../world';
import { RepairBay } from '../repair/RepairBay';
import { createShopScene } from '../scene/shopSceneKinds';
import type { ShopLife } from '../shopFrame';
import { approach, halvesOf, INTERIOR_UNITS, OPENING_H, OPENING_TOP, RIG_SCALE, SHOP_FLOOR_Y } from '../shopGeometry';
import { drawLockedShutter, drawShutter } from './drawShutter';
import { firstKeeperAct, OUTAGE_FAN, updateKeeper, type KeeperAct } from './fallbackKeeper';
import { FrontPeople } from './FrontPeople';
import { FrontPuller } from './FrontPuller';
import { blackoutCard, ClosedCard, forRentBoard, signBoard } from './frontSigns';

/** Shutter speeds in openness per second: a four-second roll, and the quicker lift for someone going home. */
const ROLL_RATE = 0.25;
const LIFT_RATE = 0.6;
const LIFT_TO = 0.72;
const DARK_RATE = 2.5;
const DARKEST = 0.55;
const BLACKOUT = 0x1c1f2b;
/** Seconds between rebuilds of a front whose interior bake failed. */
export const STARVED_RETRY_MS = 2000;
const KEEPER_Y = 1140;
const BAY_CURB_Y = 1500;
const BAY_STOOL = 0x3f7fb5;

/**
 * The front of one shop house: sign, roller shutter, the opening with the
 * interior pictures and the keeper, the closed note, the power-cut darkness,
 * the puller who rolls the shutter and carries the goods, and the shop's
 * inside scene. It only draws; it reads the world and writes back only the
 * shared sidewalk-gear map and the keeper's hand anchor.
 */
export class ShopFront {
  h: House;
  readonly art: ArtBaker;
  readonly sim: Sim;
  readonly depth: Container;
  pinned: Texture[] = [];
  /** The interior pictures as baked: `MISSING` when a bake failed. */
  readonly pictures: Texture[] = [];
  retryAt = 0;
  readonly sign: Container;
  readonly inside = new Container();
  readonly shutter = new Graphics();
  readonly lockedShutter = new Graphics();
  readonly vacantSign: Container | null;
  readonly blackout: Graphics;
  readonly blackoutSign: Container;
  readonly closedSign: ClosedCard;
  readonly keeper: Rig;
  readonly puller: FrontPuller;
  open = 0;
  started = false;
  lift = false;
  dark = 0;
  readonly seed: number;
  act: KeeperAct;
  readonly scene: ShopLife | null;
  readonly repair: RepairBay | null = null;
  readonly sidewalk: Sprite[] = [];
  shutterKey = '';
  lockKey = '';
  outsideRunning = false;
  private readonly random: ParkMiller;
  private readonly now: () => number;

  constructor(house: House, art: ArtBaker, sim: Sim, back: Container, depth: Container, now: () => number) {
    this.h = house;
    this.art = art;
    this.sim = sim;
    this.depth = depth;
    this.now = now;
    this.seed = (Math.round(Math.abs(house.x)) % 997) + 1;
    this.random = new ParkMiller(this.seed);
    this.act = firstKeeperAct(house);
    const { x, w, shopX, shopW, shop } = house;
    const centre = shopX + shopW / 2;
    const boardW = house.use === 'mixed' ? shopW + 16 : w - 32;

    this.sign = signBoard(x + 16, house.vacant ? w - 32 : boardW, shop.color, house.vacant ? null : shop.sign);
    this.vacantSign = house.vacant ? forRentBoard(centre, shopW) : null;

    const halves = halvesOf(shopW);
    for (let i = 0; i < halves; i++) {
      const picture = new Sprite(art.shopInterior(shop.interior));
      picture.anchor.set(0.5, 1);
      picture.position.set(shopX + (shopW / halves) * (i + 0.5), SHOP_FLOOR_Y);
      picture.scale.set(((i === 1 ? -1 : 1) * shopW) / halves / INTERIOR_UNITS, 1);
      this.inside.addChild(picture);
      this.pictures.push(picture.texture);
    }
    this.pinned = art.repin([], this.inside);

    this.puller = new FrontPuller(art, depth, this);
    this.keeper = new Rig(art, shop.keeper);
    this.keeper.position.set(shopX + 0.62 * shopW, KEEPER_Y);
    this.keeper.scale.set(RIG_SCALE);
    const sceneBack = new Container();
    const sceneFront = new Container({ sortableChildren: true });
    this.blackout = new Graphics().rect(shopX, OPENING_TOP, shopW, OPENING_H).fill(BLACKOUT);
    this.blackout.alpha = 0;
    const mask = new Graphics().rect(shopX, OPENING_TOP, shopW, OPENING_H).fill(0xffffff);
    this.inside.addChild(sceneBack, this.keeper, sceneFront, this.blackout, mask);
    this.inside.mask = mask;

    this.blackoutSign = blackoutCard(centre);
    this.closedSign = new ClosedCard(centre);
    back.addChild(this.inside, this.shutter, this.lockedShutter, this.sign);
    if (this.vacantSign) back.addChild(this.vacantSign);
    back.addChild(this.blackoutSign, this.closedSign);

    if (!house.vacant && shop.sidewalk === 'motorbikes') {
      const bay = shopX + shopW * (house.key === 'c' ? 0.3 : 0.62);
      const stool = new Sprite(art.stool(BAY_STOOL));
      stool.anchor.set(0.5, 1);
      stool.position.set(bay - 116, 1260);
      stool.scale.set(0.55);
      stool.zIndex = 1255;
      depth.addChild(stool);
      this.sidewalk.push(stool);
      this.repair = new RepairBay(art, depth, shop.keeper, bay, BAY_CURB_Y, this.seed);
    }
    this.scene = house.vacant
      ? null
      : createShopScene(shop.interior, {
          art, sim, house, sx: shopX, shopW, back: sceneBack, front: sceneFront, depth, keeper: this.keeper, seed: this.seed,
        });
  }

  /** The front's own draws, kept apart from the world's. */
  rand(): number {
    return this.random.next();
  }

  refresh(house: House): void {
    this.h.locked = house.locked;
    this.h.door = house.door;
  }

  /** An interior picture that failed to bake: rebuild the front, at most once every two seconds. */
  get starved(): boolean {
    if (!this.pictures.some((texture) => texture === ArtBaker.MISSING)) return false;
    const now = this.now();
    if (now - this.retryAt < STARVED_RETRY_MS) return false;
    this.retryAt = now;
    return true;
  }

  /** One frame; the row hands every front the people it gathered once for the frame. */
  update(sim: Sim, t: number, dt: number, people: FrontPeople = new FrontPeople().gather(sim)): void {
    const h = this.h;
    const openNow = sim.shopOpen(h);
    const outage = openNow && sim.powerOutAt(h.door);
    this.dark = approach(this.dark, outage ? 1 : 0, DARK_RATE * dt);
    this.blackout.alpha = DARKEST * this.dark;
    this.blackoutSign.visible = this.dark > 0.5;
    if (outage && this.act.kind !== 'fan') this.act = { ...this.act, kind: 'fan', t: 0, until: OUTAGE_FAN };
    if (!this.started) {
      this.started = true;
      this.open = openNow ? 1 : 0;
    }

    const rented = sim.houseRented(h);
    const wantUp = openNow || (!rented && this.puller.holdsShutter);
    const enter = !wantUp && (sim.doors.get(h.door) ?? 0) > 0 && sim.shutterHome(h);
    if (wantUp || (this.open <= 0 && !enter)) this.lift = false;
    if (enter) this.lift = true;
    const target = wantUp ? 1 : enter ? LIFT_TO : 0;
    this.open = approach(this.open, target, (this.lift ? LIFT_RATE : ROLL_RATE) * dt);

    this.drawShutters(rented);
    this.inside.visible = this.open > 0.02;
    this.sign.visible = !rented;
    this.shutter.visible = !rented;
    if (this.vacantSign) this.vacantSign.visible = !rented;
    this.closedSign.show(this.open < 0.08 ? sim.shopClosedNote(h) : null);

    const pulling = this.open > 0.001 && this.open < 0.999 && !rented && !this.lift;
    this.outsideRunning = false;
    if (pulling) this.puller.pull(t, dt);
    else if (!rented && !h.vacant) {
      this.outsideRunning = this.puller.gearLife(t, dt) || this.puller.outsideLife(t, dt, this.art);
    }

    const keeperOut = people.keepersOut.has(h.key);
    this.keeper.visible = !pulling && !this.outsideRunning && !keeperOut;
    setHandAnchor(doorAnchorKey(h.door), this.keeper);
    const shopper = people.shopperAt(h.door);
    const live = openNow && this.open > 0.98;
    const played = this.scene?.update({ t, dt, live, keeperHere: this.keeper.visible, shopper }) ?? false;
    if (!played) this.act = updateKeeper(this.keeper, this.art, h, this.act, shopper, () => this.rand(), t, dt);
    this.puller.finish();

    this.repair?.update(t, dt, openNow);
    for (const sprite of this.sidewalk) sprite.visible = openNow;
  }

  private drawShutters(rented: boolean): void {
    const h = this.h;
    const height = OPENING_H * (1 - this.open);
    const key = `${h.shopX}|${h.shopW}|${height.toFixed(1)}`;
    if (key !== this.shutterKey) {
      this.shutterKey = key;
      drawShutter(this.shutter, h.shopX, h.shopW, height);
    }
    const lockKey = h.locked ? `${h.locked[0]}|${h.locked[1]}` : '';
    if (lockKey !== this.lockKey) {
      this.lockKey = lockKey;
      if (h.locked) drawLockedShutter(this.lockedShutter, h.locked[0], h.locked[1]);
      else this.lockedShutter.clear();
    }
    this.lockedShutter.visible = h.locked !== null && !rented;
  }

  destroy(): void {
    this.art.repin(this.pinned);
    this.pinned = [];
    this.scene?.destroy();
    this.repair?.destroy();
    this.puller.destroy();
    for (const sprite of this.sidewalk) sprite.destroy();
    for (const part of [this.inside, this.shutter, this.lockedShutter, this.sign, this.blackoutSign, this.closedSign]) {
      part.destroy({ children: true });
    }
    this.vacantSign?.destroy({ children: true });
  }
}
