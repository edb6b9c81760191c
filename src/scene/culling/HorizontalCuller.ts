import type { Container } from 'pixi.js';

/** Horizontal local bounds of a display object and the frame they were measured in. */
interface Extent {
  minX: number;
  maxX: number;
  at: number;
}

/** Extra width around a rotated child's span, which its horizontal bounds do not cover. */
const ROTATED_SLACK = 60;
const DEFAULT_MARGIN = 160;

/**
 * Hides the direct children of the world's layers that lie wholly left or
 * right of the view. Bounds are cached: new children are measured at once,
 * aged ones are re-measured a few per frame, so a crowded street costs only
 * a handful of bounds walks per frame.
 */
export class HorizontalCuller {
  ext = new WeakMap<Container, Extent>();
  frame = 0;
  measurePerFrame = 30;
  /** Frames after which a cached measure is taken again. */
  maxAge = 45;
  budget = 0;
  enabled = true;

  cull(layers: readonly Container[], left: number, right: number, margin = DEFAULT_MARGIN): void {
    this.frame += 1;
    this.budget = this.measurePerFrame;
    const from = left - margin;
    const to = right + margin;
    for (const layer of layers) {
      if (!layer.destroyed) this.children(layer, from, to, 0);
    }
  }

  private children(parent: Container, from: number, to: number, depth: number): void {
    for (const child of parent.children) {
      if (!this.enabled) {
        setCulled(child, false);
        if (depth === 0 && child.children.length > 0 && !child.isRenderGroup) this.children(child, from, to, 1);
        continue;
      }
      if (!child.visible) continue;
      if (child.x === 0 && child.y === 0) {
        setCulled(child, false);
        const plain = child.rotation === 0 && child.scale.x === 1 && child.scale.y === 1;
        if (depth === 0 && child.children.length > 0 && !child.isRenderGroup && plain) this.children(child, from, to, 1);
        continue;
      }
      const extent = this.extentOf(child);
      if (extent.maxX <= extent.minX) {
        setCulled(child, false);
        continue;
      }
      let a = child.x + (extent.minX - child.pivot.x) * child.scale.x;
      let b = child.x + (extent.maxX - child.pivot.x) * child.scale.x;
      if (a > b) [a, b] = [b, a];
      if (child.rotation !== 0) {
        const centre = (a + b) / 2;
        const half = (b - a) / 2 + ROTATED_SLACK;
        a = centre - half;
        b = centre + half;
      }
      setCulled(child, b < from || a > to);
    }
  }

  private extentOf(child: Container): Extent {
    const known = this.ext.get(child);
    if (known && (this.frame - known.at <= this.maxAge || this.budget <= 0)) return known;
    if (known) this.budget -= 1;
    const extent = measure(child, this.frame);
    this.ext.set(child, extent);
    return extent;
  }
}

function measure(child: Container, frame: number): Extent {
  try {
    const bounds = child.getLocalBounds();
    return { minX: bounds.minX, maxX: bounds.maxX, at: frame };
  } catch {
    return { minX: 0, maxX: 0, at: frame };
  }
}

function setCulled(child: Container, culled: boolean): void {
  if (child.culled !== culled) child.culled = culled;
}
