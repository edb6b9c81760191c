import { Texture } from 'pixi.js';
import type { ArtHost } from '../ArtHost';
import { browserArtHost } from '../browserArtHost';

/** A texture over a fresh canvas of w × h logical pixels, drawn in logical units; empty when no canvas can be had. */
export function canvasTexture(
  w: number,
  h: number,
  resolution: number,
  draw: (ctx: CanvasRenderingContext2D) => void,
  host: ArtHost = browserArtHost,
  label?: string,
): Texture {
  const canvas = host.createCanvas();
  canvas.width = Math.ceil(w * resolution);
  canvas.height = Math.ceil(h * resolution);
  const ctx = canvas.getContext('2d');
  if (!ctx) {
    canvas.width = 0;
    canvas.height = 0;
    return Texture.EMPTY;
  }
  ctx.scale(resolution, resolution);
  draw(ctx);
  return new Texture({ source: host.textureSource(canvas, resolution), label });
}
