import type { ArtCanvas } from '../ArtHost';
import { BakedCanvasSource } from '../BakedCanvasSource';
import type { DrawnRegion, PixelRect } from './DrawnRegion';

/** The texture source of a shared page of pictures or labels: its texture takes only the part that holds them. */
export class AtlasPageSource extends BakedCanvasSource {
  readonly drawn: DrawnRegion;

  constructor(canvas: ArtCanvas, resolution: number, drawn: DrawnRegion) {
    super(canvas, resolution);
    this.drawn = drawn;
  }

  override pixelsToUpload(fresh: boolean): PixelRect | null {
    return fresh ? this.drawn.takeAll() : this.drawn.takeChanged();
  }
}
