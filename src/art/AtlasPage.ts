import type { TextureSource } from 'pixi.js';
import { openCanvas, type ArtCanvas, type ArtHost } from './ArtHost';
import { DrawnRegion, type PixelRect } from './atlasUpload';
import { ShelfPacker } from './ShelfPacker';

/** One shelf-packed page of small pictures (or labels) that share a texture source. */
export class AtlasPage {
  readonly canvas: ArtCanvas;
  readonly ctx: CanvasRenderingContext2D;
  readonly source: TextureSource;
  readonly width: number;
  readonly height: number;
  readonly resolution: number;
  readonly packer: ShelfPacker;
  /** The part that holds pictures, which is all its texture takes in. */
  private readonly drawn: DrawnRegion;

  private constructor(canvas: ArtCanvas, ctx: CanvasRenderingContext2D, source: TextureSource, resolution: number, drawn: DrawnRegion) {
    this.canvas = canvas;
    this.ctx = ctx;
    this.source = source;
    this.width = canvas.width;
    this.height = canvas.height;
    this.resolution = resolution;
    this.packer = new ShelfPacker(canvas.width, canvas.height);
    this.drawn = drawn;
  }

  /** A new page, or null when the browser cannot give it a canvas; a strict page must get a real context. */
  static create(host: ArtHost, width: number, height: number, resolution: number, strict: boolean): AtlasPage | null {
    const opened = openCanvas(host, width, height, strict);
    if (!opened) return null;
    const drawn = new DrawnRegion();
    return new AtlasPage(opened.canvas, opened.ctx, host.textureSource(opened.canvas, resolution, { drawn }), resolution, drawn);
  }

  /** Notes a cell drawn into (or cleared), for the next upload. */
  markDrawn(cell: PixelRect): void {
    this.drawn.add(cell);
  }

  /** Clears the whole page and forgets its cells. */
  wipe(): void {
    this.ctx.clearRect(0, 0, this.width, this.height);
    this.packer.reset();
    this.markDrawn({ x: 0, y: 0, w: this.width, h: this.height });
  }
}
