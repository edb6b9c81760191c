import { Sprite, type Texture } from 'pixi.js';
import type { ShopFrame, ShopSceneInit } from '../../shopFrame';
import { COUNTER_TOP_Y, KEEPER_Y, SHOP_FLOOR_Y } from '../../shopGeometry';
import type { StepGuest } from '../../step/StepGuest';
import { StepShopScene } from '../../step/StepShopScene';
import { opticianActs } from './opticianActs';
import { opticianProps, type OpticianProps } from './opticianProps';

const COUNTER = 0xe6f2f8;
const CHART_Y = SHOP_FLOOR_Y - 148;
const SHELF_TOP = SHOP_FLOOR_Y - 220;
const SHELF_STEP = 44;
const SHELF_ROWS = 3;
/** Where glasses sit on a face, in the rig's own space. */
export const FACE = { x: 4, y: -172, scale: 1.35 } as const;

/**
 * The optician: frames on the wall shelves, an eye chart, a stand mirror on
 * the counter and a lens edger; customers try frames on, read the chart and
 * leave wearing what they bought.
 */
export class OpticianScene extends StepShopScene {
  readonly props: OpticianProps;
  readonly kr: number;
  readonly mirrorX: number;
  readonly chartX: number;
  readonly edgerX: number;
  readonly shelfX: number;
  /** What the running act's guest has on its face for now, and whose face it is. */
  private trying: { g: StepGuest; texture: Texture } | null = null;

  constructor(init: ShopSceneInit) {
    super(init);
    const props = (this.props = opticianProps(this.art));
    const { back, front } = init;
    this.counterFront(COUNTER);
    this.keeper.y = KEEPER_Y;
    this.spotX = this.ix(116);
    this.kx = this.spotX + 84;
    this.kr = this.ix(200);
    this.mirrorX = this.spotX - 40;
    this.chartX = this.halves === 2 ? this.ix(150, 1) : this.ix(28);
    this.edgerX = this.ix(236);
    this.shelfX = this.ix(170);
    this.prop('standMirror', front, this.mirrorX, COUNTER_TOP_Y + 4, 0.5, 1, 0.9).zIndex = 1149;
    this.sprite(props.chart, back, this.chartX, CHART_Y);
    this.sprite(props.edger, front, this.edgerX, COUNTER_TOP_Y + 4, 0.5, 1, 0.9).zIndex = 1149;
    const onShelf: Texture[] = [props.sun, props.gold, this.art.sceneProp('glasses0'), props.blue, this.art.sceneProp('glasses1')];
    for (let n = 0; n < SHELF_ROWS; n++) {
      for (let i = 0; i < 4; i++) {
        this.sprite(onShelf[(n + i) % onShelf.length], back, this.ix(138 + 30 * i), SHELF_TOP + SHELF_STEP * n, 0.5, 1, 0.62);
      }
    }
    this.acts = opticianActs(this);
  }

  /** The y of the display shelf n. */
  shelfY(n: number): number {
    return SHELF_TOP + SHELF_STEP * n;
  }

  /** Glasses on the guest's face while the act runs. */
  tryOn(g: StepGuest, texture: Texture | null): void {
    this.trying = texture ? { g, texture } : null;
  }

  /** The guest keeps the pair on its face as it leaves. */
  keepOn(g: StepGuest, texture: Texture): void {
    this.trying = null;
    const pair = new Sprite(texture);
    pair.anchor.set(0.5);
    pair.position.set(FACE.x, FACE.y);
    pair.scale.set(FACE.scale);
    pair.zIndex = 10;
    g.wear(pair);
  }

  override decorate(_frame: ShopFrame): void {
    const trying = this.trying;
    if (!trying) return;
    const running = this.cur;
    if (!running || (running.g !== trying.g && running.g2 !== trying.g)) this.trying = null;
    else this.on(trying.g.rig, trying.texture, FACE.x, FACE.y, FACE.scale);
  }
}
