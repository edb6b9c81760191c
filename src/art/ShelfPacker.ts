/** A rectangle of pixels handed out by a packer. */
export interface Cell {
  x: number;
  y: number;
  w: number;
  h: number;
}

interface Shelf {
  y: number;
  h: number;
  /** Next free column. */
  x: number;
}

/** Below this share of a shelf's height a cell opens a shelf of its own, so shelves waste little height. */
const SHELF_FILL = 0.7;

/**
 * Packs cells into rows (shelves) of a fixed-size page. Released cells are
 * handed out again to later cells that fit inside them, so a page whose
 * pictures come and go does not fill with dead cells.
 */
export class ShelfPacker {
  readonly width: number;
  readonly height: number;
  shelves: Shelf[] = [];
  /** Top of the free band below the last shelf. */
  nextY = 0;
  /** Released cells waiting for reuse. */
  free: Cell[] = [];
  /** Pixels held by the released cells. */
  freeArea = 0;

  constructor(width: number, height: number) {
    this.width = width;
    this.height = height;
  }

  /** A cell of at least w × h pixels, or null when the page has no room for it. */
  place(w: number, h: number): Cell | null {
    return this.reuse(w, h) ?? this.onShelf(w, h) ?? this.newShelf(w, h);
  }

  release(cell: Cell): void {
    this.free.push(cell);
    this.freeArea += cell.w * cell.h;
  }

  /** Forgets every cell: the whole page is free again. */
  reset(): void {
    this.shelves = [];
    this.nextY = 0;
    this.free = [];
    this.freeArea = 0;
  }

  /**
   * The best-fitting released cell, held to the shelf rule for its height; a
   * wider one is split and its right part stays free.
   */
  private reuse(w: number, h: number): Cell | null {
    let best = -1;
    for (let i = 0; i < this.free.length; i++) {
      const cell = this.free[i];
      if (cell.w < w || cell.h < h || h < SHELF_FILL * cell.h) continue;
      if (best < 0 || cell.w * cell.h < this.free[best].w * this.free[best].h) best = i;
    }
    if (best < 0) return null;
    const [cell] = this.free.splice(best, 1);
    this.freeArea -= cell.w * cell.h;
    if (cell.w > w) this.release({ x: cell.x + w, y: cell.y, w: cell.w - w, h: cell.h });
    return { x: cell.x, y: cell.y, w, h: cell.h };
  }

  private onShelf(w: number, h: number): Cell | null {
    for (const shelf of this.shelves) {
      if (h <= shelf.h && h >= SHELF_FILL * shelf.h && shelf.x + w <= this.width) {
        const cell = { x: shelf.x, y: shelf.y, w, h };
        shelf.x += w;
        return cell;
      }
    }
    return null;
  }

  private newShelf(w: number, h: number): Cell | null {
    if (this.nextY + h > this.height || w > this.width) return null;
    const y = this.nextY;
    this.shelves.push({ y, h, x: w });
    this.nextY += h;
    return { x: 0, y, w, h };
  }
}
