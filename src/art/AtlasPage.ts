import type { TextureSource } from 'pixi.js';
import { markStrict, type ArtCanvas, type ArtHost } from './ArtHost';
import { ShelfPacker } from './ShelfPacker';

/** One square, shelf-packed page of small pictures that share a texture source. */
export class AtlasPage {
  readonly canvas: ArtCanvas;
  readonly ctx: CanvasRenderingContext2D;
  readonly source: TextureSource;
  readonly size: number;
  readonly resolution: number;
  readonly packer: ShelfPacker;

  private constructor(canvas: ArtCanvas, ctx: CanvasRenderingContext2D, source: TextureSource, size: number, resolution: number) {
    this.canvas = canvas;
    this.ctx = ctx;
    this.source = source;
    this.size = size;
    this.resolution = resolution;
    this.packer = new ShelfPacker(size, size);
  }

  /** A new page, or null when the browser cannot give it a canvas. */
  static create(host: ArtHost, size: number, resolution: number): AtlasPage | null {
    const canvas = host.createCanvas();
    markStrict(canvas);
    canvas.width = size;
    canvas.height = size;
    const ctx = canvas.getContext('2d');
    if (!ctx) {
      canvas.width = 0;
      canvas.height = 0;
      return null;
    }
    return new AtlasPage(canvas, ctx, host.textureSource(canvas, resolution), size, resolution);
  }
}
