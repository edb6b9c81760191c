/** A rectangle of a page's pixels. */
export interface PixelRect {
  x: number;
  y: number;
  w: number;
  h: number;
}

function union(a: PixelRect | null, b: PixelRect): PixelRect {
  if (!a) return { ...b };
  const x = Math.min(a.x, b.x);
  const y = Math.min(a.y, b.y);
  return { x, y, w: Math.max(a.x + a.w, b.x + b.w) - x, h: Math.max(a.y + a.h, b.y + b.h) - y };
}

/**
 * Where a shared page holds pictures, so that its texture takes only those
 * pixels: a page is mostly empty when it is made and gains a few cells a
 * frame, and a software renderer pays for every byte it takes in.
 */
export class DrawnRegion {
  private changed: PixelRect | null = null;
  private everything: PixelRect | null = null;

  add(rect: PixelRect): void {
    this.changed = union(this.changed, rect);
    this.everything = union(this.everything, rect);
  }

  /** What was drawn since the last take, for a texture that holds the page as it was then; null when nothing was. */
  takeChanged(): PixelRect | null {
    const changed = this.changed;
    this.changed = null;
    return changed;
  }

  /** Everything drawn so far, for a texture that holds nothing of the page yet; null when the page is blank. */
  takeAll(): PixelRect | null {
    this.changed = null;
    return this.everything && { ...this.everything };
  }
}
