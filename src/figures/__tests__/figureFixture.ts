import { vi } from 'vitest';
import { BrowserAdapter, DOMAdapter } from 'pixi.js';
import { ArtBaker } from '../../art';
import { fakeArtHost, recordingCanvas } from '../../art/__tests__';
import type { Look } from '../../shared';
import { Rig } from '../rig/Rig';

export const plainLook: Look = { shirt: 0x3f7fb5, pants: 0x2f3b4c, head: 'hair', accent: 0xd9544d, top: 'tee' };

/** A baker over recording canvases, as the figures' tests draw with. */
export function testArt(): ArtBaker {
  return new ArtBaker(fakeArtHost());
}

/** A rig on a wall clock the test moves; `frame` advances the scene frame and the clock by dt. */
export function testRig(look: Look = plainLook) {
  let clock = 0;
  Rig.now = () => clock;
  const rig = new Rig(testArt(), look);
  return {
    rig,
    frame(dt = 1 / 60) {
      clock += dt;
      Rig.tick(dt);
    },
  };
}

/** Canvases that record instead of drawing, so labels and bitmap fonts can be made in Node. */
export function recordCanvases(): void {
  vi.stubGlobal('CanvasRenderingContext2D', class {});
  DOMAdapter.set({ ...BrowserAdapter, createCanvas: (w = 1, h = 1) => recordingCanvas(w, h) as never });
}
