// @vitest-environment happy-dom
import { Texture, TextStyle } from 'pixi.js';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeArtHost } from '../../__tests__';
import { LabelAtlas } from '../LabelAtlas';
import { RemakeSprite } from '../RemakeSprite';
import { bodyFont } from '../labelStyle';
import { fakeTextPainter } from './fakeTextPainter';

afterEach(() => vi.restoreAllMocks());

function setup(resolution = 1) {
  const host = fakeArtHost();
  const painter = fakeTextPainter();
  return { host, painter, atlas: new LabelAtlas(host, resolution, painter) };
}

const body = (extra: ConstructorParameters<typeof TextStyle>[0] = {}) =>
  new TextStyle({ fontFamily: bodyFont, fontSize: 25, fontWeight: '600', fill: 0x6b5136, ...extra });

const noop = () => {};

describe('labelTexture', () => {
  it('keys a tintable label without its fill, baking it once in white for every colour', () => {
    const { atlas, painter } = setup();
    const brown = body();
    const red = body({ fill: 0xe0473c });
    const a = atlas.labelTexture('Phở bò', brown);
    const b = atlas.labelTexture('Phở bò', red);
    expect(b.texture).toBe(a.texture);
    expect([a.tint, b.tint]).toEqual([0x6b5136, 0xe0473c]);
    expect([...atlas.cache.keys()]).toEqual(['t|Phở bò|"Mali", system-ui, sans-serif|25|600|normal|left|0|0|0|0|0|false|||']);
    expect(painter.rendered).toHaveLength(1);
    expect(painter.rendered[0][1]._fill.color).toBe(0xffffff);
    expect(brown._fill.color).toBe(0x6b5136);
  });

  it('bakes a stroked label in its own colours, one picture per fill', () => {
    const { atlas } = setup();
    const stroke = { color: 0xffffff, width: 4 };
    const a = atlas.labelTexture('Mở cửa', body({ stroke }));
    const b = atlas.labelTexture('Mở cửa', body({ stroke, fill: 0xe0473c }));
    expect(b.texture).not.toBe(a.texture);
    expect([a.tint, b.tint]).toEqual([0xffffff, 0xffffff]);
    expect([...atlas.cache.keys()][0]).toBe('t|Mở cửa|"Mali", system-ui, sans-serif|25|600|normal|left|0|0|0|0|0|false|7033142/1|16777215/4|');
  });

  it('keys word wrap, drop shadow and the rest of the style', () => {
    const { atlas } = setup();
    const style = body({
      wordWrap: true,
      wordWrapWidth: 300,
      breakWords: true,
      align: 'center',
      lineHeight: 30,
      letterSpacing: 1,
      padding: 4,
      dropShadow: { color: 0x112233, distance: 3, blur: 2, alpha: 0.5, angle: 1 },
    });
    atlas.labelTexture('Chào', style);
    expect([...atlas.cache.keys()][0]).toBe(
      't|Chào|"Mali", system-ui, sans-serif|25|600|normal|center|300|30|1|0|4|true|7033142/1||1122867/3/2/0.5',
    );
  });

  it('never tints an emoji text', () => {
    const { atlas } = setup();
    const label = atlas.labelTexture('Ngon 😋', body());
    expect(label.tint).toBe(0xffffff);
    expect([...atlas.cache.keys()][0]).toContain('|7033142/1||');
  });

  it('gives the empty texture for an empty text and for a text that cannot be rendered', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(noop);
    const { atlas, painter } = setup();
    expect(atlas.labelTexture('', body())).toEqual({ texture: Texture.EMPTY, tint: 0x6b5136 });
    painter.fail = true;
    expect(atlas.labelTexture('Lỗi', body()).texture).toBe(Texture.EMPTY);
    expect(warn).toHaveBeenCalledWith('nhãn: không nướng được', 'Lỗi', expect.any(Error));
    expect(atlas.cache.size).toBe(0);
  });

  it('copies the rendered picture at the label resolution and releases its canvas', () => {
    const { atlas, host } = setup(1.5);
    const { texture } = atlas.labelTexture('abc', body());
    expect(texture.frame).toMatchObject({ width: 30, height: 38 / 1.5 });
    const draw = host.canvases[0].calls.find(([name]) => name === 'drawImage')!;
    expect(draw.slice(2)).toEqual([0, 0, 45, 38, 0, 0, 30, 38 / 1.5]);
    expect(draw[1]).toMatchObject({ width: 0, height: 0 });
  });
});

describe('get', () => {
  it.each([
    ['fits a page', 1020, 252, 1, 1, false],
    ['wider than a page after the gutter', 1021, 10, 1, 0, true],
    ['taller than a page after the resolution', 100, 200, 1.5, 0, true],
  ])('a label that %s', (_name, w, h, res, pages, single) => {
    const { atlas, host } = setup(res);
    const texture = atlas.get('k', w, h, noop);
    expect(atlas.pages).toHaveLength(pages);
    expect(texture.source === atlas.pages[0]?.source).toBe(!single);
    expect(atlas.cache.get('k')).toBe(texture);
    if (single) expect(host.canvases[0].width).toBe(Math.ceil(w * res));
  });

  it('puts fixed entries on 512-wide pages of their own', () => {
    const { atlas } = setup();
    atlas.get('f', 500, 10, noop, true);
    atlas.get('wide', 509, 10, noop, true);
    expect(atlas.fixedPages).toHaveLength(1);
    expect(atlas.fixedPages[0].width).toBe(512);
    expect(atlas.fixedCache.size).toBe(2);
    expect(atlas.pages).toHaveLength(0);
  });

  it('answers the empty texture for an empty size and when no canvas can be had', () => {
    const { atlas, host } = setup();
    expect(atlas.get('zero', 0, 10, noop)).toBe(Texture.EMPTY);
    host.noCanvas = true;
    expect(atlas.get('none', 2000, 10, noop)).toBe(Texture.EMPTY);
    expect(atlas.cache.size).toBe(0);
  });
});

describe('compaction', () => {
  /** One label fills a whole page at resolution 1. */
  const pageFiller = (atlas: LabelAtlas, key: string) => () => atlas.get(key, 1020, 252, noop);

  it('wipes full pages and bakes again only what live sprites show', () => {
    const { atlas } = setup();
    const live = [0, 1].map((i) => new RemakeSprite(pageFiller(atlas, `live${i}`), atlas));
    for (let i = 2; i < 8; i++) atlas.get(`gone${i}`, 1020, 252, noop);
    expect(atlas.pages).toHaveLength(8);
    const bakes = atlas.bakes;
    atlas.get('new', 1020, 252, noop);
    expect(atlas.compactions).toBe(1);
    expect([...atlas.cache.keys()]).toEqual(['live0', 'live1', 'new']);
    expect(atlas.bakes - bakes).toBe(3);
    expect(atlas.pages).toHaveLength(8);
    expect(live[1].texture.source).toBe(atlas.pages[1].source);
    expect(atlas.dirty.size).toBe(8);
  });

  it('opens a ninth page when the live labels still fill the first eight', () => {
    const { atlas } = setup();
    for (let i = 0; i < 8; i++) new RemakeSprite(pageFiller(atlas, `live${i}`), atlas);
    atlas.get('new', 1020, 252, noop);
    expect(atlas.compactions).toBe(1);
    expect(atlas.limit).toBe(9);
    expect(atlas.pages).toHaveLength(9);
  });

  it('forgets destroyed sprites and leaves the fixed pages alone', () => {
    const { atlas } = setup();
    const box = atlas.get('box', 10, 10, noop, true);
    const sprite = new RemakeSprite(pageFiller(atlas, 'a'), atlas);
    sprite.destroy();
    expect(atlas.live.size).toBe(0);
    atlas.compact();
    expect(atlas.cache.size).toBe(0);
    expect(atlas.fixedCache.get('box')).toBe(box);
  });

  it('gives a label a canvas of its own once 16 pages are open', () => {
    const { atlas } = setup();
    atlas.limit = 16;
    for (let i = 0; i < 16; i++) atlas.get(`p${i}`, 1020, 252, noop, false, true);
    const texture = atlas.get('own', 1020, 252, noop, false, true);
    expect(atlas.pages).toHaveLength(16);
    expect(atlas.pages.some((page) => page.source === texture.source)).toBe(false);
  });
});

describe('stats', () => {
  it('reports pages, entries and the largest labels', () => {
    const { atlas } = setup(2);
    atlas.get('a-long-key-that-goes-past-forty-characters!', 100, 20, noop);
    atlas.get('b', 10, 10, noop);
    atlas.get('fixed', 10, 10, noop, true);
    new RemakeSprite(() => atlas.get('b', 10, 10, noop), atlas);
    expect(atlas.stats()).toEqual({
      pages: 1,
      entries: 2,
      live: 1,
      bakes: 3,
      compactions: 0,
      fixedPages: 1,
      usedMB: ((100 * 20 + 10 * 10) * 4 * 4) / 1_000_000,
      big: [
        ['a-long-key-that-goes-past-forty-characte', 100, 20],
        ['b', 10, 10],
      ],
      mb: (1024 * 256 * 4 + 512 * 256 * 4) / 1_000_000,
    });
  });
});
