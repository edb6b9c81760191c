import type { Texture } from 'pixi.js';
import type { ArtBaker, DrawFn } from '../art';

/** Bakes a prop of the stall acts under "act-" + key at the baker's default resolution. */
export function bakeActProp(art: ArtBaker, key: string, w: number, h: number, draw: DrawFn): Texture {
  return art.bake(`act-${key}`, w, h, draw);
}
