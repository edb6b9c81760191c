import { BrowserAdapter, DOMAdapter } from 'pixi.js';
import { afterAll, beforeAll, vi } from 'vitest';
import { ArtBaker } from '../../art';
import { fakeArtHost, recordingCanvas } from '../../art/__tests__';

/**
 * Lets a test build real HUD display trees without a browser: canvases
 * record instead of drawing and measure 10 px per character. Call at the top
 * of a test file that runs under happy-dom.
 */
export function usePixiWithoutBrowser(): void {
  beforeAll(() => {
    vi.stubGlobal('CanvasRenderingContext2D', class {});
    DOMAdapter.set({ ...BrowserAdapter, createCanvas: (w = 1, h = 1) => recordingCanvas(w, h) as never });
  });
  afterAll(() => {
    DOMAdapter.set(BrowserAdapter);
    vi.unstubAllGlobals();
  });
}

/** An art baker over recording canvases. */
export function testArt(): ArtBaker {
  return new ArtBaker(fakeArtHost());
}
