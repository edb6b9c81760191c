import { CanvasSource } from 'pixi.js';
import type { ArtCanvas } from './ArtHost';

/**
 * A canvas texture source over a canvas that already holds its picture at
 * its final pixel size. PixiJS would resize the canvas whenever pixels ÷
 * resolution × resolution is off in the last bit (7 px at 1.2), and resizing
 * a canvas wipes it; this source keeps the canvas and its exact pixel size.
 */
export class BakedCanvasSource extends CanvasSource {
  constructor(canvas: ArtCanvas, resolution: number) {
    super({ resource: canvas as HTMLCanvasElement, resolution });
    this.pixelWidth = canvas.width;
    this.pixelHeight = canvas.height;
  }

  override resizeCanvas(): void {}
}
