import { Application, Sprite } from 'pixi.js';
import { ArtBaker } from '../ArtBaker';
import { browserArtHost } from '../browserArtHost';

/**
 * Runs in a browser page: shows an atlas picture, an own-canvas picture and a
 * big picture at a capped resolution through PixiJS's WebGL renderer, and
 * returns how many pixels of each came out on screen.
 */
export async function renderSamples(): Promise<Record<string, number>> {
  const app = new Application();
  await app.init({ width: 320, height: 320, preference: 'webgl', backgroundAlpha: 0, antialias: false });
  const art = new ArtBaker(browserArtHost);
  art.bigMax = 1.2;
  const textures = {
    atlas: art.stool(),
    own: art.bus(0x4caf64),
    big: art.lottery('cabinet'),
  };
  art.flushAtlas();
  const counts: Record<string, number> = {};
  for (const [name, texture] of Object.entries(textures)) {
    app.stage.removeChildren();
    const sprite = new Sprite(texture);
    sprite.setSize(300, 300);
    app.stage.addChild(sprite);
    app.render();
    const { pixels } = app.renderer.extract.pixels(app.stage);
    let inked = 0;
    for (let i = 3; i < pixels.length; i += 4) if (pixels[i] > 0) inked++;
    counts[name] = inked;
  }
  app.destroy();
  return counts;
}
