import type { TextStyle } from 'pixi.js';
import { browserArtHost } from '../browserArtHost';
import { LabelAtlas } from './LabelAtlas';
import { labelResolution } from './labelResolution';

let atlas: LabelAtlas | null = null;

/** The page's one label atlas, made on first use; the console reaches it as `__labels`. */
export function labels(): LabelAtlas {
  if (!atlas) {
    atlas = new LabelAtlas(browserArtHost, labelResolution);
    (globalThis as { __labels?: LabelAtlas }).__labels = atlas;
  }
  return atlas;
}

/** Uploads the label pages changed this frame; the main loop's last step. */
export function flushLabels(): void {
  atlas?.flush();
}

export function labelTexture(text: string, style: TextStyle) {
  return labels().labelTexture(text, style);
}
