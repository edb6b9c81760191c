import type { ArtHost } from './ArtHost';
import { AtlasPageSource } from './atlasUpload';
import { BakedCanvasSource } from './BakedCanvasSource';

/** The page's own canvases, clock and canvas texture sources. */
export const browserArtHost: ArtHost = {
  createCanvas: () => document.createElement('canvas'),
  now: () => performance.now(),
  textureSource: (canvas, resolution, use = {}) =>
    use.drawn ? new AtlasPageSource(canvas, resolution, use.drawn) : new BakedCanvasSource(canvas, resolution, use.textureOnly),
};
