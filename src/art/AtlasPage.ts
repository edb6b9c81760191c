import type { TextureSource } from 'pixi.js';
import { markStrict, type ArtCanvas, type ArtHost } from './ArtHost';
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

  private constructor(canvas: ArtCanvas, ctx: CanvasRenderingContext2D, source: TextureSource, resolution: number) {
    this.canvas = canvas;
    this.ctx = ctx;
    this.source = source;
    this.width = canvas.width;
    this.height = canvas.height;
    this.resolution = resolution;
    this.packer = new ShelfPacker(canvas.width, canvas.height);
  }

  /** A new page, or null when the browser cannot give it a canvas; a strict page must get a real context. */
  static create(host: ArtHost, width: number, height: number, resolution: number, strict: boolean): AtlasPage | null {
    const canvas = host.createCanvas();
    if (strict) markStrict(canvas);
    canvas.width = width;
    canvas.height = height;
    const ctx = canvas.getContext('2d');
    if (!ctx) {
      canvas.width = 0;
      canvas.height = 0;
      return null;
    }
    return new AtlasPage(canvas, ctx, host.textureSource(canvas, resolution), resolution);
  }
}
