import { Texture } from 'pixi.js';
import { openCanvas, type ArtHost } from '../ArtHost';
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
  const opened = openCanvas(host, Math.ceil(w * resolution), Math.ceil(h * resolution), false);
  if (!opened) return Texture.EMPTY;
  opened.ctx.scale(resolution, resolution);
  draw(opened.ctx);
  return new Texture({ source: host.textureSource(opened.canvas, resolution), label });
}
