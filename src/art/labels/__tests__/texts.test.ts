// @vitest-environment happy-dom
import { BitmapText, BrowserAdapter, DOMAdapter, NineSliceSprite, Texture, TextStyle } from 'pixi.js';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { fakeArtHost, recordingCanvas } from '../../__tests__';
import { BakedText } from '../BakedText';
import { bitmapFontName } from '../bitmapFonts';
import { boxTexture, fitNineSlice, tailTexture } from '../boxes';
import { LabelAtlas } from '../LabelAtlas';
import { labelResolutionFor } from '../labelResolution';
import { autoText, makeText } from '../makeText';
import { orderBubble } from '../orderBubble';
import { fakeTextPainter } from './fakeTextPainter';

function setup() {
  const painter = fakeTextPainter();
  return { painter, atlas: new LabelAtlas(fakeArtHost(), 1, painter) };
}

const style = () => new TextStyle({ fontFamily: 'Mali', fontSize: 20, fill: 0x336699 });

describe('BakedText', () => {
  it('re-bakes when its text changes, and only then', () => {
    const { atlas, painter } = setup();
    const text = new BakedText('Bún', style(), atlas);
    expect(text.tint).toBe(0x336699);
    text.text = 'Bún';
    expect(painter.rendered).toHaveLength(1);
    text.text = 42;
    expect(text.text).toBe('42');
    expect(text.texture.frame.width).toBe(20);
    expect(painter.rendered.map(([t]) => t)).toEqual(['Bún', '42']);
  });

  it('follows its style: an update event or a new style re-bakes it', () => {
    const { atlas, painter } = setup();
    const first = style();
    const text = new BakedText('Chè', first, atlas);
    first.fontSize = 30;
    expect(text.texture.frame.height).toBe(30);
    text.style = { fontFamily: 'Mali', fontSize: 12, fill: 0xe0473c };
    expect(text.tint).toBe(0xe0473c);
    first.fontSize = 40;
    expect(painter.rendered.map(([, s]) => s.fontSize)).toEqual([20, 30, 12]);
  });

  it('bakes once for a batch of changes and leaves the live set when destroyed', () => {
    const { atlas, painter } = setup();
    const text = new BakedText('a', style(), atlas);
    text.batch(() => {
      text.text = 'b';
      text.style.fontSize = 22;
      text.text = 'c';
    });
    expect(painter.rendered.map(([t]) => t)).toEqual(['a', 'c']);
    expect(atlas.live.has(text)).toBe(true);
    text.destroy();
    expect(atlas.live.has(text)).toBe(false);
  });
});

describe('makeText and autoText', () => {
  // Bitmap fonts draw their glyphs on canvases of the DOM adapter; the page's own labels go through the
  // real (canvas-less) text renderer here and come out empty, which is all these tests need of them.
  beforeAll(() => {
    DOMAdapter.set({ ...BrowserAdapter, createCanvas: (w = 1, h = 1) => recordingCanvas(w, h) as never });
    vi.stubGlobal('CanvasRenderingContext2D', class {});
    vi.spyOn(console, 'warn').mockImplementation(() => {});
  });
  afterAll(() => {
    DOMAdapter.set(BrowserAdapter);
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  it.each([
    ['a price', '12.000k', BitmapText],
    ['a word', 'Phở', BakedText],
    ['a counter with a Vietnamese word', 'Còn 3 vé', BitmapText],
  ])('autoText of %s (%s) is a %o', (_name, text, kind) => {
    expect(autoText(text, style())).toBeInstanceOf(kind);
  });

  it('gives emoji to the label atlas, never to a bitmap font', () => {
    expect(makeText('Ngon 😋 5', style())).toBeInstanceOf(BakedText);
    const bitmap = makeText('5 vé', style()) as BitmapText;
    expect(bitmap.style.fontFamily).toBe('bt-mali-600');
  });

  it.each([
    [{ fontFamily: '"Baloo 2", "Mali"', fontWeight: '400' }, 'bt-baloo-700'],
    [{ fontFamily: 'Mali', fontWeight: 'bold' }, 'bt-mali-700'],
    [{ fontFamily: 'Mali', fontWeight: '800' }, 'bt-mali-700'],
    [{ fontFamily: 'Mali', fontWeight: '600' }, 'bt-mali-600'],
  ] as const)('picks the bitmap font of %j: %s', (options, font) => {
    expect(bitmapFontName(new TextStyle(options))).toBe(font);
  });
});

describe('boxes', () => {
  it('fits a 20 × 10 box of radius 12 and stroke 3 with slices of 6', () => {
    const { atlas } = setup();
    const sprite = new NineSliceSprite({ texture: Texture.WHITE });
    fitNineSlice(sprite, 100, 50, 20, 10, 12, 3, 0x5a4632, 0xffffff, atlas);
    expect([sprite.leftWidth, sprite.topHeight, sprite.rightWidth, sprite.bottomHeight]).toEqual([6, 6, 6, 6]);
    expect([sprite.x, sprite.y, sprite.width, sprite.height]).toEqual([98.5, 48.5, 23, 13]);
    expect(sprite.texture).toBe(boxTexture(12, 3, 0x5a4632, 0xffffff, atlas));
  });

  it('keeps boxes and tails as fixed entries of their own sizes', () => {
    const { atlas } = setup();
    const box = boxTexture(10, 2, 7, 0xffffff, atlas);
    const tail = tailTexture(0xfffdf6, atlas);
    expect([box.frame.width, box.frame.height]).toEqual([30, 30]);
    expect([tail.frame.width, tail.frame.height]).toEqual([16, 13]);
    expect([...atlas.fixedCache.keys()]).toEqual(['box|10|2|7|16777215', 'tail|16776694']);
    expect(atlas.cache.size).toBe(0);
  });
});

describe('orderBubble', () => {
  const picture = new Texture({ source: Texture.WHITE.source, label: 'dish' });

  it('leaves nothing cached while the picture is not baked', () => {
    const { atlas } = setup();
    const draw = vi.fn(() => false);
    expect(orderBubble('pho', picture, 60, 'Phở', draw, atlas)).toBeNull();
    expect(atlas.cache.size).toBe(0);
    expect(draw).toHaveBeenCalledTimes(1);
  });

  it('anchors the bubble at its tail tip', () => {
    const { atlas } = setup();
    // caption 30 × 30, picture 60 wide: d = 94, f = -144, p = -47, canvas 102 × 148.
    const bubble = orderBubble('pho', picture, 60, 'Phở', () => true, atlas)!;
    expect(bubble.texture.frame).toMatchObject({ width: 102, height: 148 });
    expect(bubble.ax).toBeCloseTo(49 / 102);
    expect(bubble.ay).toBeCloseTo(146 / 148);
    expect(atlas.cache.has('order|pho|Phở')).toBe(true);
  });
});

describe('labelResolutionFor', () => {
  it.each([
    [1920, 1, 1],
    [800, 1, 0.75],
    [1080, 2, 1.25],
    [1440, 3, 1.5],
    [1000, 1.25, 0.75],
    [0, 1, 1],
    [undefined, 2, 1],
  ])('window %s high at ratio %s gives %s', (height, ratio, want) => {
    expect(labelResolutionFor(height, ratio)).toBe(want);
  });
});
