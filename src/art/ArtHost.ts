import type { TextureSource } from 'pixi.js';
import type { DrawnRegion } from './atlasUpload';

/** The part of a canvas element that the art code uses. */
export interface ArtCanvas {
  width: number;
  height: number;
  dataset: Record<string, string | undefined>;
  getContext(contextId: '2d'): CanvasRenderingContext2D | null;
}

/**
 * What the painting services need of the page: canvases, the monotonic clock
 * and texture sources over canvases. Tests hand in fakes of all three.
 */
export interface ArtHost {
  /** A new, empty canvas. */
  createCanvas(): ArtCanvas;
  /** Milliseconds of the page's monotonic clock. */
  now(): number;
  /**
   * A texture source that shows the canvas at the given resolution; a shared
   * page passes the region it draws into, and its texture takes only that.
   */
  textureSource(canvas: ArtCanvas, resolution: number, drawn?: DrawnRegion): TextureSource;
}

/** Marks a canvas for the page's canvas guard: it must get the real context, or none, never a stand-in. */
export function markStrict(canvas: ArtCanvas): void {
  canvas.dataset.strict = '1';
}

/** Gives a canvas's pixels back now rather than whenever the canvas is collected. */
export function releaseCanvas(canvas: { width: number; height: number }): void {
  canvas.width = 0;
  canvas.height = 0;
}

/** A new canvas of width × height pixels with its 2-D context; null, the canvas released, when the page gives none. */
export function openCanvas(
  host: ArtHost,
  width: number,
  height: number,
  strict: boolean,
): { canvas: ArtCanvas; ctx: CanvasRenderingContext2D } | null {
  const canvas = host.createCanvas();
  if (strict) markStrict(canvas);
  canvas.width = width;
  canvas.height = height;
  const ctx = canvas.getContext('2d');
  if (ctx) return { canvas, ctx };
  releaseCanvas(canvas);
  return null;
}
