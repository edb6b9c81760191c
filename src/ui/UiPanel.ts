import { Container, NineSliceSprite, type Texture } from 'pixi.js';
import { ArtBaker } from '../art';

const MIN_W = 60;
const MIN_H = 40;
/** The sticker's border and drop shadow around the drawn size. */
const MARGIN_X = 20;
const MARGIN_Y = 22;
const SLICES = { leftWidth: 40, topHeight: 40, rightWidth: 40, bottomHeight: 46 } as const;

function missing(art: ArtBaker, texture: Texture): boolean {
  return texture === ArtBaker.MISSING || art.isPending(texture);
}

/**
 * A tilted cream paper sticker with a `content` container above it. Until
 * the sticker picture is baked the panel shows the placeholder and looks
 * again at every render, swapping the real picture in once it exists.
 * Street views pass a style key naming their use; every sticker looks alike.
 */
export class UiPanel extends Container {
  /** The drawn size, without the sticker's margins. */
  readonly w: number;
  readonly h: number;
  readonly sticker: NineSliceSprite;
  readonly content = new Container();
  private readonly art: ArtBaker;

  constructor(art: ArtBaker, width: number, height: number, tilt = -1.5, _styleKey = '') {
    super();
    this.art = art;
    this.w = Math.max(MIN_W, Math.round(width));
    this.h = Math.max(MIN_H, Math.round(height));
    const texture = art.sticker();
    this.sticker = new NineSliceSprite({ texture, ...SLICES });
    this.sticker.position.set(-MARGIN_X / 2, -MARGIN_X / 2);
    this.sticker.width = this.w + MARGIN_X;
    this.sticker.height = this.h + MARGIN_Y;
    this.addChild(this.sticker, this.content);
    this.angle = tilt;
    if (missing(art, texture)) this.onRender = () => this.swapWhenBaked();
  }

  private swapWhenBaked(): void {
    const texture = this.art.sticker();
    if (missing(this.art, texture)) return;
    this.sticker.texture = texture;
    this.sticker.width = this.w + MARGIN_X;
    this.sticker.height = this.h + MARGIN_Y;
    this.onRender = null;
  }
}
