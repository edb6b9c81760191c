import type { Sprite } from 'pixi.js';
import type { ShopSceneInit } from '../../shopFrame';
import { COUNTER_TOP_Y, GUEST_Y, KEEPER_Y, SHOP_FLOOR_Y } from '../../shopGeometry';
import { StepShopScene } from '../../step/StepShopScene';
import { pharmacyActs } from './pharmacyActs';
import { pharmacyProps, type PharmacyProps } from './pharmacyProps';

const COUNTER = 0xe6f2f8;
const STOOL = 0x3f7fb5;

/**
 * The pharmacy: a pharmacist in a white coat behind a glass counter with a
 * computer, a QR payment stand, a candy jar, a health scale, a stool for the
 * elderly and the altar of the god of wealth.
 */
export class PharmacyScene extends StepShopScene {
  readonly props: PharmacyProps;
  readonly shelfA: number;
  readonly shelfB: number;
  readonly pcX: number;
  readonly qrX: number;
  readonly jarX: number;
  readonly scaleX: number;
  readonly stoolX: number;
  readonly altarX: number;
  readonly kr: number;
  readonly coat: Sprite;

  constructor(init: ShopSceneInit) {
    super(init);
    const props = (this.props = pharmacyProps(this.art));
    this.counterFront(COUNTER);
    this.spotX = this.ix(110);
    this.kx = this.spotX + 84;
    this.shelfA = this.ix(205);
    this.shelfB = this.ix(70, 1);
    this.pcX = this.ix(44);
    this.qrX = this.spotX + 30;
    this.jarX = this.kx + 34;
    this.scaleX = this.ix(40);
    this.stoolX = this.spotX - 50;
    this.altarX = this.sx + this.shopW - 30;
    this.kr = this.ix(200);
    const front = init.front;
    this.keeper.y = KEEPER_Y;
    this.coat = this.prop('coat', this.keeper, 0, -64, 0.5, 2 / 46, 1);
    this.sprite(props.monitor, front, this.pcX, COUNTER_TOP_Y + 4, 0.5, 1, 0.72).zIndex = 1149;
    this.sprite(props.keyboard, front, this.pcX + 24, COUNTER_TOP_Y + 4, 0.5, 1, 0.72).zIndex = 1149;
    this.sprite(props.qr, front, this.qrX, COUNTER_TOP_Y + 4, 0.5, 1, 0.72).zIndex = 1149;
    this.prop('candyJar', front, this.jarX, COUNTER_TOP_Y + 4, 0.5, 1, 0.5).zIndex = 1149;
    this.sprite(props.hscale, front, this.scaleX, 1178, 0.5, 1, 0.9).zIndex = 1160;
    this.sprite(this.art.stool(STOOL), front, this.stoolX, GUEST_Y + 6, 0.5, 1, 0.62).zIndex = 1166;
    this.sprite(props.altar, init.back, this.altarX, SHOP_FLOOR_Y - 196, 0.5, 1, 0.8);
    this.acts = pharmacyActs(this);
  }
}
