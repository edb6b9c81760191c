// The anchor of the browser benchmarks: a bare PixiJS page with one sprite,
// at the game's window size and background, drawn the way the benchmarks
// draw the game (render, then one pixel read so that the draw is waited for).
import { Application, Sprite, Texture } from 'pixi.js';

declare global {
  interface Window {
    /** ms since navigation when the first frame was drawn. */
    bareFirstFrame?: number;
    bareFrames?: (warmUp: number, measured: number) => number[];
    bareFps?: (ms: number) => Promise<number>;
  }
}

const app = new Application();
await app.init({ width: window.innerWidth, height: window.innerHeight, background: '#2b211b', preference: 'webgl', autoStart: false });
document.body.append(app.canvas);
const sprite = new Sprite(Texture.WHITE);
sprite.tint = 0xe07a5f;
sprite.setSize(200, 200);
app.stage.addChild(sprite);
const gl = (app.renderer as unknown as { gl?: WebGLRenderingContext }).gl;
const pixel = new Uint8Array(4);

function frame(): number {
  const start = performance.now();
  sprite.x = (sprite.x + 3) % (window.innerWidth - 200);
  app.render();
  gl?.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
  return performance.now() - start;
}

frame();
window.bareFirstFrame = performance.now();
window.bareFrames = (warmUp, measured) => {
  for (let i = 0; i < warmUp; i++) frame();
  return Array.from({ length: measured }, frame);
};
/** Frames per second of the page's own ticker over `ms`, as a player's display shows them. */
window.bareFps = async (ms) => {
  let frames = 0;
  const count = () => {
    frames += 1;
  };
  app.ticker.add(count);
  app.start();
  await new Promise((resolve) => setTimeout(resolve, ms));
  app.stop();
  app.ticker.remove(count);
  return (frames * 1000) / ms;
};
