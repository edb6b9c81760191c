import { Point, type Container } from 'pixi.js';
import { isPlainText, makeText, type LabelStyle } from '../../art';
import { uiText } from '../../ui';
import type { ScreenRect } from '../../figures';

/** A text node a float shows: a bitmap text, or a baked label for emoji. */
export type FloatNode = Container & { text: string; anchor: { set(x: number, y?: number): void } };
export type FloatMaker = (text: string, style: LabelStyle) => FloatNode;

interface Float {
  node: FloatNode;
  /** Seconds left. */
  life: number;
  /** px per second, upward negative. */
  vy: number;
  /** Pool key of a bitmap text; null for a node that is never reused. */
  key: string | null;
  /** The room the text takes, centred on the node. */
  w: number;
  h: number;
}

const LIFE = 1.3;
const RISE = -80;
const FADE = 1.5;
const POOL_MAX = 6;
const SIZE_SHARE = 0.7;
const DEFAULT_SIZE = 40;
/** A glyph's width and a line's height as shares of the font size, a little generous for diacritics. */
const GLYPH_SHARE = 0.62;
const LINE_SHARE = 1.3;
/** px between two floats that start at one spot. */
const GAP = 4;

/**
 * Words that rise from where something happened and fade. Bitmap texts of
 * one size and colour are kept for reuse, at most six of each; emoji texts
 * are baked labels and never pooled.
 */
export class FloatingTexts {
  readonly floats: Float[] = [];
  readonly pool = new Map<string, FloatNode[]>();
  private readonly layer: Container;
  private readonly make: FloatMaker;
  /** What floats start clear of, in screen px: the speech bubbles shown. */
  private readonly busy: () => readonly ScreenRect[];
  private readonly scratch = new Point();

  constructor(layer: Container, make: FloatMaker = makeText, busy: () => readonly ScreenRect[] = () => []) {
    this.layer = layer;
    this.make = make;
    this.busy = busy;
  }

  float(text: string, x: number, y: number, colour: number, size = DEFAULT_SIZE): void {
    const px = Math.round(size * SIZE_SHARE);
    const key = isPlainText(text) ? `${px}|${colour}` : null;
    let node = key ? this.pool.get(key)?.pop() : undefined;
    if (node) {
      node.text = text;
      node.visible = true;
    } else {
      node = this.make(text, uiText(px, '700', colour));
      node.anchor.set(0.5);
      this.layer.addChild(node);
    }
    const w = [...text].length * px * GLYPH_SHARE;
    const h = px * LINE_SHARE;
    node.position.set(x, this.freeY(x, y, w, h));
    node.alpha = 1;
    this.floats.push({ node, life: LIFE, vy: RISE, key, w, h });
  }

  /**
   * The start height at which a new float overlaps none still rising and no
   * speech bubble: sales and tips come at one spot in quick runs, next to
   * the buyers' bubbles, and all floats rise alike, so a float started above
   * the others and the bubbles stays clear of them.
   */
  private freeY(x: number, y: number, w: number, h: number): number {
    const bubbles = this.busy().map((box) => this.toLayer(box));
    let top = y;
    for (let pass = 0; pass <= this.floats.length + bubbles.length; pass++) {
      const float = this.floats.find((f) => Math.abs(f.node.x - x) < (f.w + w) / 2 && Math.abs(f.node.y - top) < (f.h + h) / 2);
      if (float) {
        top = float.node.y - (float.h + h) / 2 - GAP;
        continue;
      }
      const bubble = bubbles.find((b) => b.left < x + w / 2 && x - w / 2 < b.right && b.top < top + h / 2 && top - h / 2 < b.bottom);
      if (!bubble) break;
      top = bubble.top - h / 2 - GAP;
    }
    return top;
  }

  /** A screen box in the layer's units. */
  private toLayer(box: ScreenRect): ScreenRect {
    const from = this.layer.toLocal({ x: box.left, y: box.top }, undefined, this.scratch);
    const left = from.x;
    const top = from.y;
    const to = this.layer.toLocal({ x: box.right, y: box.bottom }, undefined, this.scratch);
    return { left, top, right: to.x, bottom: to.y };
  }

  update(dt: number): void {
    for (let i = this.floats.length - 1; i >= 0; i--) {
      const f = this.floats[i];
      f.life -= dt;
      f.node.y += f.vy * dt;
      f.node.alpha = Math.min(1, Math.max(0, FADE * f.life));
      if (f.life > 0) continue;
      this.floats.splice(i, 1);
      this.retire(f);
    }
  }

  private retire(f: Float): void {
    const spare = f.key ? (this.pool.get(f.key) ?? []) : null;
    if (f.key && spare && spare.length < POOL_MAX) {
      f.node.visible = false;
      spare.push(f.node);
      this.pool.set(f.key, spare);
    } else {
      f.node.destroy();
    }
  }
}
