// @vitest-environment happy-dom
import type { GlTexture } from 'pixi.js';
import { describe, expect, it } from 'vitest';
import { ArtBaker } from '../ArtBaker';
import { atlasPageUpload, DrawnRegion, type AtlasPageSource } from '../atlasUpload';
import { LabelAtlas } from '../labels';
import { fakeTextPainter } from '../labels/__tests__';
import { fakeArtHost } from './fakeArtHost';

const canvas = { width: 1024, height: 1024 };

/** A WebGL context that records the uploads it is given, with the unpack offsets in force. */
function recordingGl() {
  const calls: unknown[][] = [];
  const skip = { pixels: 0, rows: 0 };
  const gl = {
    UNPACK_SKIP_PIXELS: 0x0cf4,
    UNPACK_SKIP_ROWS: 0x0cf3,
    pixelStorei(name: number, value: number) {
      if (name === gl.UNPACK_SKIP_PIXELS) skip.pixels = value;
      if (name === gl.UNPACK_SKIP_ROWS) skip.rows = value;
    },
    texImage2D: (...args: unknown[]) => calls.push(['alloc', ...args.slice(3, 5), args[8]]),
    texSubImage2D: (...args: unknown[]) =>
      calls.push(args.length === 7 ? ['whole', args[2], args[3]] : ['part', ...args.slice(2, 6), skip.pixels, skip.rows]),
  };
  return { gl: gl as unknown as WebGL2RenderingContext, calls, skip };
}

function pageSource(drawn = new DrawnRegion()) {
  return { pixelWidth: 1024, pixelHeight: 1024, resource: canvas, drawn } as unknown as AtlasPageSource;
}

const newTexture = () => ({ width: -1, height: -1, target: 0x0de1, format: 0x1908, type: 0x1401, internalFormat: 0x8058 }) as unknown as GlTexture;

describe('the upload of a shared page', () => {
  it('sizes a new texture to the page and takes in the drawn part, then only what was drawn since', () => {
    const source = pageSource();
    const texture = newTexture();
    const { gl, calls, skip } = recordingGl();
    source.drawn.add({ x: 0, y: 0, w: 300, h: 100 });
    source.drawn.add({ x: 300, y: 0, w: 50, h: 80 });
    atlasPageUpload.upload(source, texture, gl, 2);
    source.drawn.add({ x: 0, y: 100, w: 40, h: 40 });
    atlasPageUpload.upload(source, texture, gl, 2);
    atlasPageUpload.upload(source, texture, gl, 2);
    expect(calls).toEqual([
      ['alloc', 1024, 1024, null],
      ['part', 0, 0, 350, 100, 0, 0],
      ['part', 0, 100, 40, 40, 0, 100],
    ]);
    // The offsets go back to the defaults that every other upload assumes.
    expect(skip).toEqual({ pixels: 0, rows: 0 });
  });

  it('gives a texture made again (after the renderer let the old one go) everything drawn so far', () => {
    const source = pageSource();
    const { gl, calls } = recordingGl();
    source.drawn.add({ x: 8, y: 16, w: 100, h: 50 });
    atlasPageUpload.upload(source, newTexture(), gl, 2);
    source.drawn.add({ x: 500, y: 600, w: 10, h: 10 });
    atlasPageUpload.upload(source, newTexture(), gl, 2);
    expect(calls.filter((call) => call[0] === 'part')).toEqual([
      ['part', 8, 16, 100, 50, 8, 16],
      ['part', 8, 16, 502, 594, 8, 16],
    ]);
  });

  it('takes the whole page on WebGL 1, which cannot upload part of a canvas, and nothing while the page is blank', () => {
    const source = pageSource();
    const texture = newTexture();
    const { gl, calls } = recordingGl();
    atlasPageUpload.upload(source, texture, gl, 1);
    source.drawn.add({ x: 10, y: 10, w: 20, h: 20 });
    atlasPageUpload.upload(source, texture, gl, 1);
    expect(calls).toEqual([['alloc', 1024, 1024, null], ['whole', 0, 0]]);
  });
});

describe('what the pages note as drawn', () => {
  it('a picture baked into a page marks its cell, gutter included', () => {
    const host = fakeArtHost();
    const art = new ArtBaker(host);
    const drawn: DrawnRegion[] = [];
    host.textureSource = (canvas, resolution, region) => {
      if (region) drawn.push(region);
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
    host.textureSource = (canvas, resolution, region) => {
      if (region) drawn.push(region);
      return make(canvas, resolution);
    };
    const atlas = new LabelAtlas(host, 1, fakeTextPainter());
    atlas.get('k', 10, 10, () => {});
    drawn[0].takeChanged();
    atlas.compact();
    expect(drawn[0].takeChanged()).toEqual({ x: 0, y: 0, w: 1024, h: 256 });
  });
});
