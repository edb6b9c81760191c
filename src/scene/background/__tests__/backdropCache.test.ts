// @vitest-environment happy-dom
import { Container, Sprite, Texture, TextureSource } from 'pixi.js';
import { describe, expect, it, vi } from 'vitest';
import { BackdropCache, STILL_FRAMES } from '../BackdropCache';

const W = 1280;
const H = 800;
const SCALE = 800 / 1920;

/** A backdrop of a sky and one block picture, its cache over a renderer that notes each draw. */
function cachedBackdrop() {
  const backdrop = new Container();
  const sky = new Sprite(Texture.WHITE);
  const block = new Sprite(new Texture({ source: new TextureSource({ width: 64, height: 64 }) }));
  backdrop.addChild(sky, block);
  const shown = new Sprite(Texture.EMPTY);
  const renderer = { render: vi.fn(), resolution: 1, view: { antialias: false } };
  const cache = new BackdropCache(renderer as never, backdrop, shown);
  const frames = (n: number, width = W, height = H, scale = SCALE) => {
    for (let i = 0; i < n; i++) cache.update(width, height, scale);
  };
  return { backdrop, sky, block, shown, renderer, frames };
}

describe('BackdropCache', () => {
  it('draws the still backdrop into its picture once and shows the picture in its place', () => {
    const { backdrop, shown, renderer, frames } = cachedBackdrop();
    frames(STILL_FRAMES);
    expect(renderer.render).not.toHaveBeenCalled();
    expect(backdrop.visible && !shown.visible).toBe(true);
    frames(1 + 20);
    expect(renderer.render).toHaveBeenCalledTimes(1);
    expect(renderer.render.mock.calls[0][0]).toMatchObject({ container: backdrop, target: shown.texture, clear: true });
    expect(!backdrop.visible && shown.visible).toBe(true);
    expect(shown.scale.x).toBeCloseTo(1 / SCALE);
  });

  it.each<[string, (parts: ReturnType<typeof cachedBackdrop>) => void]>([
    ['a block picture replaced', ({ block }) => (block.texture = new Texture({ source: new TextureSource({ width: 64, height: 64 }) }))],
    ['a waiting picture filled in place', ({ block }) => (block.texture.source = new TextureSource({ width: 64, height: 64 }))],
    ['the sky turning', ({ sky }) => (sky.tint = 0x8c86b8)],
    ['the camera moving', ({ block }) => (block.x -= 0.5)],
    ['a picture hidden', ({ block }) => (block.visible = false)],
    ['a picture culled', ({ block }) => (block.culled = true)],
    ['a picture made unrenderable', ({ block }) => (block.renderable = false)],
    ['the backdrop rescaled', ({ sky }) => (sky.width = 2000)],
  ])('after %s shows the backdrop itself, then draws the picture anew once it is still', (_, change) => {
    const parts = cachedBackdrop();
    const { backdrop, shown, renderer, frames } = parts;
    frames(STILL_FRAMES + 1);
    change(parts);
    frames(1);
    expect(backdrop.visible && !shown.visible).toBe(true);
    frames(STILL_FRAMES);
    expect(renderer.render).toHaveBeenCalledTimes(2);
    expect(!backdrop.visible && shown.visible).toBe(true);
  });

  it('keeps drawing the backdrop itself while it moves every frame', () => {
    const { backdrop, block, renderer, frames } = cachedBackdrop();
    for (let i = 0; i < 30; i++) {
      block.x += 3;
      frames(1);
    }
    expect(renderer.render).not.toHaveBeenCalled();
    expect(backdrop.visible).toBe(true);
  });

  it('makes a picture of the new size after the window changes', () => {
    const { shown, frames } = cachedBackdrop();
    frames(STILL_FRAMES + 1);
    frames(STILL_FRAMES + 1, 960, 600, 600 / 1920);
    expect([shown.texture.width, shown.texture.height]).toEqual([960, 600]);
  });
});
