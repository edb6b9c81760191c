import type { ArtHost } from './ArtHost';
import { AtlasPageSource } from './atlasUpload';
import { BakedCanvasSource } from './BakedCanvasSource';

/** The page's own canvases, clock and canvas texture sources. */
export const browserArtHost: ArtHost = {
  createCanvas: () => document.createElement('canvas'),
  now: () => performance.now(),
  textureSource: (canvas, resolution, drawn) =>
    drawn ? new AtlasPageSource(canvas, resolution, drawn) : new BakedCanvasSource(canvas, resolution),
};
