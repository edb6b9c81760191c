// @vitest-environment happy-dom
import type { GlTexture } from 'pixi.js';
import { describe, expect, it } from 'vitest';
import { ArtBaker } from '../ArtBaker';
import type { ArtCanvas } from '../ArtHost';
import { AtlasPageSource, bakedCanvasUpload, DrawnRegion } from '../atlasUpload';
import { BakedCanvasSource } from '../BakedCanvasSource';
import { LabelAtlas } from '../labels';
import { fakeTextPainter } from '../labels/__tests__';
import { fakeArtHost } from './fakeArtHost';

/** A canvas whose pixels are numbered by position, so that an upload shows which rectangle it read. */
const canvas = {
  width: 1024,
  height: 1024,
  getContext: () => ({ getImageData: (x: number, y: number, w: number, h: number) => ({ data: { read: [x, y, w, h] } }) }),
};

/** A WebGL context that records the uploads it is given. */
function recordingGl() {
  const calls: unknown[][] = [];
  const gl = {
    texImage2D: (...args: unknown[]) => calls.push(['alloc', ...args.slice(3, 5), args[8]]),
    pixelStorei: () => {},
    texSubImage2D: (...args: unknown[]) => calls.push(['part', ...args.slice(2, 6), (args[8] as { read: number[] }).read]),
  };
  return { gl: gl as unknown as WebGL2RenderingContext, calls };
}

function pageSource(drawn = new DrawnRegion()) {
  return Object.assign(Object.create(AtlasPageSource.prototype), { pixelWidth: 1024, pixelHeight: 1024, resource: canvas, drawn }) as AtlasPageSource;
}

const newTexture = () => ({ width: -1, height: -1, target: 0x0de1, format: 0x1908, type: 0x1401, internalFormat: 0x8058 }) as unknown as GlTexture;

describe('the upload of a baked canvas', () => {
  it('sizes a new texture to a shared page and takes in the drawn part, then only what was drawn since', () => {
    const source = pageSource();
    const texture = newTexture();
    const { gl, calls } = recordingGl();
    source.drawn.add({ x: 0, y: 0, w: 300, h: 100 });
    source.drawn.add({ x: 300, y: 0, w: 50, h: 80 });
    bakedCanvasUpload.upload(source, texture, gl);
    source.drawn.add({ x: 0, y: 100, w: 40, h: 40 });
    bakedCanvasUpload.upload(source, texture, gl);
    bakedCanvasUpload.upload(source, texture, gl);
    expect(calls).toEqual([
      ['alloc', 1024, 1024, null],
      ['part', 0, 0, 350, 100, [0, 0, 350, 100]],
      ['part', 0, 100, 40, 40, [0, 100, 40, 40]],
    ]);
  });

  it('gives a texture made again (after the renderer let the old one go) everything drawn so far', () => {
    const source = pageSource();
    const { gl, calls } = recordingGl();
    source.drawn.add({ x: 8, y: 16, w: 100, h: 50 });
    bakedCanvasUpload.upload(source, newTexture(), gl);
    source.drawn.add({ x: 500, y: 600, w: 10, h: 10 });
    bakedCanvasUpload.upload(source, newTexture(), gl);
    expect(calls.filter((call) => call[0] === 'part')).toEqual([
      ['part', 8, 16, 100, 50, [8, 16, 100, 50]],
      ['part', 8, 16, 502, 594, [8, 16, 502, 594]],
    ]);
  });

  it('takes nothing of a blank page, and the whole of a picture on a canvas of its own', () => {
    const { gl, calls } = recordingGl();
    bakedCanvasUpload.upload(pageSource(), newTexture(), gl);
    const own = new BakedCanvasSource({ ...canvas, width: 300, height: 120, dataset: {} } as unknown as ArtCanvas, 1.5);
    bakedCanvasUpload.upload(own, newTexture(), gl);
    expect(calls).toEqual([['alloc', 1024, 1024, null], ['alloc', 300, 120, null], ['part', 0, 0, 300, 120, [0, 0, 300, 120]]]);
  });

  it('lets the canvas of a picture shown only as a texture go once the texture holds it', () => {
    const { gl, calls } = recordingGl();
    const picture = () => ({ ...canvas, width: 300, height: 120, dataset: {} }) as unknown as ArtCanvas;
    const shownOnly = new BakedCanvasSource(picture(), 1, true);
    const copiedToo = new BakedCanvasSource(picture(), 1);
    for (const source of [shownOnly, copiedToo]) bakedCanvasUpload.upload(source, newTexture(), gl);
    expect([shownOnly.resource.width, copiedToo.resource.width]).toEqual([0, 300]);
    // A texture made again takes nothing rather than the emptied canvas.
    bakedCanvasUpload.upload(shownOnly, newTexture(), gl);
    expect(calls.filter((call) => call[0] === 'part')).toHaveLength(2);
  });
});

describe('the pixels a premultiplied texture takes', () => {
  // Colour and alpha read out of a canvas, and the colour Chromium's premultiplying upload stores for them.
  const cases = [
    ['full alpha, unchanged', 90, 255, 90],
    ['half alpha', 255, 128, 128],
    ['no alpha', 200, 0, 0],
    ['a product just under a whole number, cut', 254, 127, 126],
    ['a product above the half, still cut', 17, 85, 5],
    ['a faint colour at almost full alpha', 1, 254, 0],
    ['a whole product', 3, 170, 2],
    ['the faintest alpha', 133, 1, 0],
  ] as const;

  it('are premultiplied as WebGL would, with the upload told not to do it again', () => {
    const read = new Uint8ClampedArray(cases.flatMap(([, colour, alpha]) => [colour, colour, 0, alpha]));
    const calls: unknown[][] = [];
    const gl = {
      UNPACK_PREMULTIPLY_ALPHA_WEBGL: 0x9241,
      texImage2D: () => {},
      pixelStorei: (name: number, on: boolean) => calls.push(['premultiply on upload', on]),
      texSubImage2D: (...args: unknown[]) => calls.push(['part', Array.from(args[8] as Uint8ClampedArray)]),
    } as unknown as WebGL2RenderingContext;
    const pixels = { ...canvas, width: cases.length, height: 1, dataset: {}, getContext: () => ({ getImageData: () => ({ data: read }) }) };
    const source = new BakedCanvasSource(pixels as unknown as ArtCanvas, 1);
    expect(source.alphaMode).toBe('premultiply-alpha-on-upload');
    bakedCanvasUpload.upload(source, newTexture(), gl);
    expect(calls).toEqual([
      ['premultiply on upload', false],
      ['part', cases.flatMap(([, , alpha, stored]) => [stored, stored, 0, alpha])],
      ['premultiply on upload', true],
    ]);
  });
});

describe('what the pages note as drawn', () => {
  it('a picture baked into a page marks its cell, gutter included', () => {
    const host = fakeArtHost();
    const art = new ArtBaker(host);
    const drawn: DrawnRegion[] = [];
    host.textureSource = (canvas, resolution, use) => {
      if (use?.drawn) drawn.push(use.drawn);
      return fakeArtHost().textureSource(canvas, resolution);
    };
    art.bake('a', 30, 20, () => {}, 1);
    art.bake('b', 30, 18, () => {}, 1);
    expect(drawn).toHaveLength(1);
    // Two cells side by side on the first shelf, each 2 px of gutter all round.
    expect(drawn[0].takeAll()).toEqual({ x: 0, y: 0, w: 34 + 34, h: 24 });
  });

  it('a label page wiped by a compaction counts as drawn whole', () => {
    const host = fakeArtHost();
    const drawn: DrawnRegion[] = [];
    const make = host.textureSource;
    host.textureSource = (canvas, resolution, use) => {
      if (use?.drawn) drawn.push(use.drawn);
      return make(canvas, resolution);
    };
    const atlas = new LabelAtlas(host, 1, fakeTextPainter());
    atlas.get('k', 10, 10, () => {});
    drawn[0].takeChanged();
    atlas.compact();
    expect(drawn[0].takeChanged()).toEqual({ x: 0, y: 0, w: 1024, h: 256 });
  });
});
