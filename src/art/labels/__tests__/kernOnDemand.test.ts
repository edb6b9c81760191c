// @vitest-environment happy-dom
import { BitmapFontManager, BrowserAdapter, DOMAdapter, type DynamicBitmapFont, TextStyle } from 'pixi.js';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { recordingCanvas } from '../../__tests__';
import { PRINTABLE_ASCII as ASCII } from '../bitmapFonts';
import { kernOnDemand } from '../kernOnDemand';

/** The second batch: the letters a Vietnamese text adds to the ASCII range ("ố" and "ờ" in that order). */
const TEXT = 'Tố ờ Tố';

/** Widths of the fake font: each ordered pair in `pairs` moves its second letter by that much. */
const pairs = new Map<string, number>([
  // One batch, both orders kerned: the later-then-earlier amount wins.
  ['AV', -3.25],
  ['VA', -2.5],
  // One batch, only the earlier-then-later order: that amount stands for the pair.
  ['To', -4.125],
  // A letter with itself.
  ['ff', 0.75],
  // Two batches, the newer letter first: that amount stands.
  ['ốT', -1.5],
  // Two batches, the older letter first only: PixiJS never measures it, so the pair stays unkerned.
  ['Tờ', -2.75],
  // Both letters of the second batch.
  ['ờố', 1.25],
]);
const measured: string[] = [];
const glyphWidth = (char: string) => 5 + (char.codePointAt(0)! % 7) * 0.37;

function kernedWidth(text: string): number {
  const chars = Array.from(text);
  let width = 0;
  chars.forEach((char, at) => {
    width += glyphWidth(char) + (at > 0 ? (pairs.get(chars[at - 1] + char) ?? 0) : 0);
  });
  return width;
}

function kernedCanvas(width: number, height: number) {
  const canvas = recordingCanvas(width, height);
  const context = canvas.ctx!;
  canvas.ctx = new Proxy(context, {
    get(target, name) {
      if (name !== 'measureText') return Reflect.get(target, name);
      return (text: string) => {
        measured.push(text);
        return { ...context.measureText(text), width: kernedWidth(text) };
      };
    },
  });
  return canvas;
}

const style = { fontFamily: 'Mali', fontWeight: '700', fontSize: 40, fill: 0xffffff } as const;
const install = (name: string, skipKerning: boolean) =>
  BitmapFontManager.install({ name, style, chars: ASCII, resolution: 1, padding: 8, skipKerning }) as unknown as DynamicBitmapFont;
const layout = (fontFamily: string, text: string) => BitmapFontManager.getLayout(text, new TextStyle({ fontFamily, fontSize: 40 }));

describe('kernOnDemand', () => {
  let eager: DynamicBitmapFont;
  let lazy: DynamicBitmapFont;
  let pairsAtInstall: number;

  beforeAll(() => {
    DOMAdapter.set({ ...BrowserAdapter, createCanvas: (w = 1, h = 1) => kernedCanvas(w, h) as never });
    vi.stubGlobal('CanvasRenderingContext2D', class {});
    eager = install('eager', false);
    measured.length = 0;
    lazy = install('lazy', true);
    kernOnDemand(lazy, 40, ASCII);
    pairsAtInstall = measured.filter((text) => Array.from(text).length === 2).length;
    // The Vietnamese letters arrive the way a text brings them: through the layout.
    layout('eager', TEXT);
    layout('lazy', TEXT);
  });
  afterAll(() => {
    DOMAdapter.set(BrowserAdapter);
    vi.unstubAllGlobals();
  });

  it('measures no pair while the font is installed', () => {
    expect(pairsAtInstall).toBe(0);
  });

  it.each([
    ['one batch, both orders kerned', 'A', 'V', -2.5],
    ['one batch, only the earlier-then-later order kerned', 'T', 'o', -4.125],
    ['a letter with itself', 'f', 'f', 0.75],
    ['two batches, the newer letter first', 'ố', 'T', -1.5],
    ['two batches, only the older letter first', 'T', 'ờ', undefined],
    ['the second batch', 'ố', 'ờ', 1.25],
    ['an unkerned pair', 'a', 'b', undefined],
  ])('%s: %s and %s are kerned by %s (on the measuring scale) either way round', (_case, first, second, amount) => {
    const scaled = amount === undefined ? undefined : amount / (40 / lazy.baseMeasurementFontSize);
    for (const font of [eager, lazy]) {
      expect(font.chars[first].kerning[second]).toBe(scaled);
      expect(font.chars[second].kerning[first]).toBe(scaled);
    }
  });

  it("reads as PixiJS's own kerning for every pair of characters, and lays texts out alike", () => {
    const chars = Object.keys(eager.chars);
    expect(Object.keys(lazy.chars).sort()).toEqual([...chars].sort());
    const kerned = (font: DynamicBitmapFont) => chars.flatMap((first) => chars.map((second) => font.chars[first].kerning[second]));
    expect(kerned(lazy)).toEqual(kerned(eager));
    for (const text of ['AVATAR', 'To ố Tờ', 'ờố ốT']) expect(layout('lazy', text)).toEqual(layout('eager', text));
  });
});
