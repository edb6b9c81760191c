import { Graphics, type Sprite } from 'pixi.js';
import { redrawOnKey } from '../../../art';
import type { ShopFrame, ShopSceneInit } from '../../shopFrame';
import { COUNTER_TOP_Y, KEEPER_Y, SHOP_FLOOR_Y } from '../../shopGeometry';
import { StepShopScene } from '../../step/StepShopScene';
import { goldsmithActs } from './goldsmithActs';
import { goldsmithProps, type GoldsmithProps } from './goldsmithProps';
import { drawBoard, START_PRICE } from './priceBoard';

const BOARD_Y = SHOP_FLOOR_Y - 184;
const BOARD_H = 44;
const BLINK_HZ = 12;
const PAW_SWING = 0.5;
const PAW_RATE = 3;
/** The board's key while its figures blink off. */
const BOARD_DARK = -1;
/** A safe door opened in a frame stays drawn open for this long. */
const SAFE_OPEN_HOLD = 0.1;

/**
 * The goldsmith: a glass case of rings and chains, a gold scale, a safe, the
 * gold-price board on the back wall and the shop cat asleep on the counter.
 */
export class GoldsmithScene extends StepShopScene {
  readonly props: GoldsmithProps;
  readonly kr: number;
  readonly scaleX: number;
  readonly safeX: number;
  readonly boardX: number;
  readonly altarX: number;
  readonly catX: number;
  /** The board's price in thousands a chỉ; it drifts with each board update. */
  price = START_PRICE;
  /** Seconds the board still blinks. */
  flash = 0;
  private safeOpenAt = -99;
  private readonly safe: Sprite;
  private readonly paw: Sprite;
  /** The board's figures, redrawn only when the price or the blink changes. */
  readonly figures = new Graphics();

  constructor(init: ShopSceneInit) {
    super(init);
    const props = (this.props = goldsmithProps(this.art));
    const { back, front } = init;
    this.counterFront(0, true);
    this.keeper.y = KEEPER_Y;
    this.spotX = this.ix(110);
    this.kx = this.spotX + 84;
    this.kr = this.ix(200);
    this.scaleX = this.kx - 36;
    this.safeX = this.ix(40);
    this.boardX = this.ix(76);
    this.altarX = this.sx + this.shopW - 30;
    this.catX = this.ix(232);
    this.prop('goldScale', front, this.scaleX, COUNTER_TOP_Y + 4, 0.5, 1, 0.8).zIndex = 1149;
    this.prop('goldTray', front, this.spotX + 30, COUNTER_TOP_Y + 4, 0.5, 1, 0.8).zIndex = 1149;
    this.safe = this.sprite(props.safe, back, this.safeX, SHOP_FLOOR_Y, 0.35, 1, 0.8);
    this.sprite(props.board, back, this.boardX, BOARD_Y);
    this.sprite(props.altar, back, this.altarX, SHOP_FLOOR_Y - 196, 0.5, 1, 0.8);
    this.sprite(props.cat, front, this.catX, COUNTER_TOP_Y + 4, 0.5, 1, 0.9).zIndex = 1149;
    this.paw = this.sprite(props.paw, front, this.catX - 8, COUNTER_TOP_Y - 4, 0.5, 0.1, 0.9);
    this.paw.zIndex = 1149;
    this.figures.zIndex = BOARD_Y;
    back.addChild(this.figures);
    this.owned.push(this.figures);
    this.acts = goldsmithActs(this);
  }

  /** Keeps the safe's door open this frame. */
  openSafe(t: number): void {
    this.safeOpenAt = t;
  }

  /** One board update: up 20 or down 10, and a short blink. */
  movePrice(up: boolean): void {
    this.price += up ? 20 : -10;
    this.flash = 0.2;
  }

  override update(frame: ShopFrame): boolean {
    this.flash = Math.max(0, this.flash - frame.dt);
    const played = super.update(frame);
    const open = frame.t - this.safeOpenAt < SAFE_OPEN_HOLD;
    this.safe.texture = open ? this.props.safeOpen : this.props.safe;
    const shown = this.flash <= 0 || Math.floor(frame.t * BLINK_HZ) % 2 === 0;
    redrawOnKey(this.figures, shown ? this.price : BOARD_DARK, (g) => drawBoard(g, this.boardX - 10, BOARD_Y - BOARD_H + 5, this.price, shown));
    return played;
  }

  override decorate(frame: ShopFrame): void {
    this.paw.rotation = PAW_SWING * Math.sin(PAW_RATE * frame.t);
  }
}
