import type { TextureSource } from 'pixi.js';
import type { DrawnRegion } from './atlasUpload';

/** The part of a canvas element that the art code uses. */
export interface ArtCanvas {
  width: number;
  height: number;
  dataset: Record<string, string | undefined>;
  getContext(contextId: '2d'): CanvasRenderingContext2D | null;
}

/** How a texture source holds its canvas (`ArtHost.textureSource`). */
export interface SourceUse {
  /** A shared page's region that it draws into: its texture takes only that. */
  drawn?: DrawnRegion;
  /**
   * For a picture only ever shown through the renderer, never copied into
   * another canvas: the canvas is let go once the texture holds it, so the
   * picture is held once.
   */
  textureOnly?: boolean;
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
  /** A texture source that shows the canvas at the given resolution, holding it as `use` says. */
  textureSource(canvas: ArtCanvas, resolution: number, use?: SourceUse): TextureSource;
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
