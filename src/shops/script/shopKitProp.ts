import type { Texture } from 'pixi.js';
import type { ArtBaker, DrawFn } from '../../art';

/** A script-engine kind's prop, baked once under "shopkit-" and its name. */
export function shopKitProp(art: ArtBaker, name: string, w: number, h: number, draw: DrawFn): Texture {
  return art.bake(`shopkit-${name}`, w, h, draw, 2);
}
