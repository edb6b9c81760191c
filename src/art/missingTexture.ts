import { Texture } from 'pixi.js';

/** The texture that stands for "no picture": never drawn, never ready. */
export const MISSING = new Texture({ source: Texture.EMPTY.source, label: 'art-missing' });
