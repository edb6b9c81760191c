import { Matrix, RenderTexture, Sprite, type Container, type Renderer } from 'pixi.js';

/** Frames the backdrop must stand still before it is drawn into its picture. */
export const STILL_FRAMES = 3;

/** What the cache needs of the renderer. */
export type BackdropRenderer = Pick<Renderer, 'render' | 'resolution'> & { view: { antialias: boolean } };

/**
 * Draws the sky and the street's back pictures from one screen-sized picture
 * while nothing in them moves, instead of their two and a half screens of
 * layered pixels. The picture is drawn anew a few frames after the camera
 * stops or the backdrop's content changes (a block picture baked, the sky's
 * colour turning); while the camera moves the backdrop is drawn as it is.
 * A container's own `cacheAsTexture` does not fit: it caches the whole
 * street, many thousand pixels wide, at the world's scale, and the
 * parallax skyline changes with every camera move anyway.
 *
 * The backdrop is opaque all over (sky above the house line, ground below),
 * so the picture copies its pixels exactly onto the screen.
 */
export class BackdropCache {
  private picture: RenderTexture | null = null;
  private stamp: number[] = [];
  private lastStamp: number[] = [];
  private stillFor = 0;
  private drawn = false;
  private readonly transform = new Matrix();

  constructor(
    private readonly renderer: BackdropRenderer,
    private readonly backdrop: Container,
    private readonly shown: Sprite,
  ) {
    shown.visible = false;
  }

  /** Once a frame, after the backdrop is laid out for it: shows the picture or the backdrop itself. */
  update(width: number, height: number, scale: number): void {
    const stamp = this.stamp;
    stamp.length = 0;
    const { backdrop } = this;
    stamp.push(width, height, scale, this.renderer.resolution, backdrop.x, backdrop.y);
    for (const child of backdrop.children) stampInto(child, stamp);
    const same = sameStamps(stamp, this.lastStamp);
    this.stamp = this.lastStamp;
    this.lastStamp = stamp;
    this.stillFor = same ? this.stillFor + 1 : 0;
    if (!same) this.drawn = false;
    if (this.stillFor >= STILL_FRAMES && !this.drawn) this.draw(width, height, scale);
    this.shown.visible = this.drawn;
    this.backdrop.visible = !this.drawn;
  }

  private draw(width: number, height: number, scale: number): void {
    const { resolution, view } = this.renderer;
    const picture = this.pictureFor(width, height, resolution, view.antialias);
    this.backdrop.visible = true;
    this.renderer.render({ container: this.backdrop, target: picture, clear: true, transform: this.backdrop.getGlobalTransform(this.transform, false) });
    this.shown.texture = picture;
    this.shown.scale.set(1 / scale);
    this.drawn = true;
  }

  private pictureFor(width: number, height: number, resolution: number, antialias: boolean): RenderTexture {
    const picture = this.picture;
    if (picture && picture.width === width && picture.height === height && picture.source.resolution === resolution) return picture;
    picture?.destroy(true);
    // Pixel for pixel onto the screen: the nearest texel is the exact one, and a software
    // rasteriser fetches one texel a pixel instead of four.
    return (this.picture = RenderTexture.create({ width, height, resolution, antialias, scaleMode: 'nearest' }));
  }

  destroy(): void {
    this.picture?.destroy(true);
    this.picture = null;
  }
}

/** Appends what decides a subtree's pixels: every shown node's placement and colour, and every sprite's picture. */
function stampInto(node: Container, out: number[]): void {
  if (!node.visible || !node.renderable || node.culled) {
    out.push(0);
    return;
  }
  out.push(1, node.x, node.y, node.scale.x, node.scale.y, node.rotation, node.alpha, node.tint, node.children.length);
  if (node instanceof Sprite) {
    const { texture, anchor } = node;
    const { frame } = texture;
    out.push(texture.uid, texture.source.uid, frame.x, frame.y, frame.width, frame.height, anchor.x, anchor.y);
  }
  for (const child of node.children) stampInto(child, out);
}

function sameStamps(a: readonly number[], b: readonly number[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}
