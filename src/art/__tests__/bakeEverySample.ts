import { TextStyle } from 'pixi.js';
import { ArtBaker } from '../ArtBaker';
import { browserArtHost } from '../browserArtHost';
import { scenePropSizes, type SceneProp } from '../families';
import { bodyFont, labels } from '../labels';
import { familySamples } from './familySamples';

/** What one sample came to in a real page. */
export interface SampleResult {
  name: string;
  key: string;
  /** Texture size in logical pixels. */
  width: number;
  height: number;
  /** Pixels of the picture that are not fully transparent. */
  inked: number;
}

/** Counts the visible pixels of a picture by copying it onto a canvas of its own. */
function inkedPixels(draw: (ctx: CanvasRenderingContext2D, w: number, h: number) => boolean, w: number, h: number): number {
  const canvas = document.createElement('canvas');
  canvas.width = Math.max(1, Math.ceil(w));
  canvas.height = Math.max(1, Math.ceil(h));
  const ctx = canvas.getContext('2d')!;
  if (!draw(ctx, canvas.width, canvas.height)) return 0;
  const data = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
  let inked = 0;
  for (let i = 3; i < data.length; i += 4) if (data[i] > 0) inked++;
  return inked;
}

/**
 * Runs in a browser page: bakes every family sample (and every scene prop)
 * with the page's own canvases, then one label, and returns what each picture holds.
 */
export function bakeEverySample(): SampleResult[] {
  const art = new ArtBaker(browserArtHost);
  const asks = Object.entries(familySamples).map(([name, ask]) => [name, () => ask(art)] as const);
  const props = (Object.keys(scenePropSizes) as SceneProp[]).map((name) => [`sceneProp ${name}`, () => art.sceneProp(name)] as const);
  const results = [...asks, ...props].map(([name, ask]) => {
    const texture = ask();
    const key = art.keyOf.get(texture) ?? texture.label ?? '';
    const inked = inkedPixels((ctx, w, h) => art.drawTo(ctx, texture, 0, 0, w, h), texture.width, texture.height);
    return { name, key, width: texture.width, height: texture.height, inked };
  });
  const style = new TextStyle({ fontFamily: bodyFont, fontSize: 30, fontWeight: '600', fill: 0x6b5136 });
  const label = labels().labelTexture('Phở bò đặc biệt', style).texture;
  const inked = inkedPixels((ctx, w, h) => art.drawTo(ctx, label, 0, 0, w, h), label.width, label.height);
  results.push({ name: 'label', key: label.label ?? '', width: label.width, height: label.height, inked });
  return results;
}
