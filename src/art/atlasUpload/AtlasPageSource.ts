import type { ArtCanvas } from '../ArtHost';
import { BakedCanvasSource } from '../BakedCanvasSource';
import type { DrawnRegion } from './DrawnRegion';

/** How the renderer knows a shared page: its texture takes only the page's drawn part (`atlasPageUpload`). */
export const ATLAS_PAGE_UPLOAD = 'atlas-page';

/** The texture source of a shared page of pictures or labels, with the part of it that holds them. */
export class AtlasPageSource extends BakedCanvasSource {
  readonly drawn: DrawnRegion;

  constructor(canvas: ArtCanvas, resolution: number, drawn: DrawnRegion) {
    super(canvas, resolution);
    this.drawn = drawn;
    this.uploadMethodId = ATLAS_PAGE_UPLOAD;
  }
}
