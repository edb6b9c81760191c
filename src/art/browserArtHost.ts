import { extensions } from 'pixi.js';
import type { ArtHost } from './ArtHost';
import { AtlasPageSource } from './AtlasPageSource';
import { atlasPageUpload } from './atlasPageUpload';
import { BakedCanvasSource } from './BakedCanvasSource';

// Known to every renderer made after this module loads, which is before the page starts one.
extensions.add(atlasPageUpload);

/** The page's own canvases, clock and canvas texture sources. */
export const browserArtHost: ArtHost = {
  createCanvas: () => document.createElement('canvas'),
  now: () => performance.now(),
  textureSource: (canvas, resolution, drawn) =>
    drawn ? new AtlasPageSource(canvas, resolution, drawn) : new BakedCanvasSource(canvas, resolution),
};
