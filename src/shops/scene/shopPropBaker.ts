import type { Texture } from 'pixi.js';
import type { ArtBaker, DrawFn } from '../../art';

/** Where a shop prop's bake key starts: the step engine's under "pg-", the script engine's under "shopkit-". */
const KEY_PREFIX = { step: 'pg-', script: 'shopkit-' } as const;
const SHOP_PROP_RESOLUTION = 2;

export type ShopPropBake = (name: string, w: number, h: number, draw: DrawFn) => Texture;

/** Bakes one engine's shop props (one kind's, given its word) once each, at resolution 2, under the engine's keys. */
export function shopPropBaker(art: ArtBaker, engine: keyof typeof KEY_PREFIX, kind?: string): ShopPropBake {
  const prefix = KEY_PREFIX[engine] + (kind ? `${kind}-` : '');
  return (name, w, h, draw) => art.bake(prefix + name, w, h, draw, SHOP_PROP_RESOLUTION);
}
