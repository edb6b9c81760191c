import type { Container } from 'pixi.js';
import { isPlainText, makeText, type LabelStyle } from '../../art';
import { uiText } from '../../hud/kit';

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
}

const LIFE = 1.3;
const RISE = -80;
const FADE = 1.5;
const POOL_MAX = 6;
const SIZE_SHARE = 0.7;
const DEFAULT_SIZE = 40;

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

  constructor(layer: Container, make: FloatMaker = makeText) {
    this.layer = layer;
    this.make = make;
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
    node.position.set(x, y);
    node.alpha = 1;
    this.floats.push({ node, life: LIFE, vy: RISE, key });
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
