import type { Texture } from 'pixi.js';
import type { ArtBaker, DrawFn } from '../../art';

/** A step-engine kind's own prop, baked once under "pg-" and its name. */
export function bakeShopProp(art: ArtBaker, name: string, w: number, h: number, draw: DrawFn): Texture {
  return art.bake(`pg-${name}`, w, h, draw, 2);
}
