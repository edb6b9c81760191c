import { CanvasSource } from 'pixi.js';
import type { ArtCanvas } from './ArtHost';
import type { PixelRect } from './atlasUpload';

/** How the renderer knows a baked canvas: its texture takes the canvas's pixels as numbers (`bakedCanvasUpload`). */
export const BAKED_CANVAS_UPLOAD = 'baked-canvas';

/**
 * A canvas texture source over a canvas that already holds its picture at
 * its final pixel size. PixiJS would resize the canvas whenever pixels ÷
 * resolution × resolution is off in the last bit (7 px at 1.2), and resizing
 * a canvas wipes it; this source keeps the canvas and its exact pixel size.
 */
export class BakedCanvasSource extends CanvasSource {
  /** Whether the upload lets the canvas go once the texture holds its picture. */
  readonly textureOnly: boolean;

  constructor(canvas: ArtCanvas, resolution: number, textureOnly = false) {
    super({ resource: canvas as HTMLCanvasElement, resolution });
    this.pixelWidth = canvas.width;
    this.pixelHeight = canvas.height;
    this.uploadMethodId = BAKED_CANVAS_UPLOAD;
    this.textureOnly = textureOnly;
  }

  override resizeCanvas(): void {}

  /** The pixels a texture must take: everything for a new one (`fresh`), else what changed since; null when nothing. */
  pixelsToUpload(_fresh: boolean): PixelRect | null {
    if (this.resource.width === 0) return null;
    return { x: 0, y: 0, w: this.pixelWidth, h: this.pixelHeight };
  }
}
